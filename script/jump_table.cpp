/*
 * Reads a jump table from script text and later picks the label a key leads to. LoadJumpTable sets
 * the lexer text and runs ReadJumpTable, which fills jump_headers_ with the 20 header lines and
 * jump_rules_ with the blocks after them. Conditions are kept as text and evaluated only in
 * ResolveJump, so a jump depends on the variables at that moment. The small readers share
 * g_TokenText, whose content lasts only until the next read.
 */
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "script/jump_header.h"
#include "script/jump_rule.h"
#include "script/script_command.h"
#include "script/script_lex.h"
#include "script/script_util.h"
#include "script/text_script.h"
#include "script/variables.h"

namespace {

constexpr int32_t kHeaderCount = 20;

// The line is the one the reader has reached when the error is found. The file name is not known
// here; LoadJumpTable adds it when it catches the error.
[[noreturn]] void ThrowFormatError(const TextScript& table) {
  TextScript::ScriptError2 error;
  throw FormatScriptError(error, table.Line(), "書式が違います");
}

bool IsBlank(int c) { return c == ' ' || c == '\t'; }

// Blanks, line ends and comments.
void SkipTableSpace(TextScript& table) {
  int c = table.GetTableChar();
  while (IsBlank(c) || c == '\n') c = table.GetTableChar();
  // The first character that is not space goes back, the 0 at the end of the text included, so the
  // caller can read it.
  table.UngetChar(c);
}

// A word, upper-cased; one that does not fit the token buffer is a format error.
std::string ReadUpperWord(TextScript& table) {
  if (table.ReadWord(g_TokenText, sizeof g_TokenText) < 0) ThrowFormatError(table);
  std::string word(g_TokenText);
  for (char& c : word) c = AsciiUpper(c);
  return word;
}

// A label or an operand: a word that may not be empty.
std::string ReadName(TextScript& table) {
  std::string name = ReadUpperWord(table);
  if (name.empty()) ThrowFormatError(table);
  return name;
}

int32_t ReadKey(TextScript& table) {
  if (table.ReadDigits(g_TokenText, sizeof g_TokenText) < 0) ThrowFormatError(table);
  // Checked after each digit, so the 64-bit value stays far from overflow: 2147483647 passes,
  // 2147483648 is a format error.
  int64_t key = 0;
  for (const char* digit = g_TokenText; *digit != '\0'; ++digit) {
    key = key * 10 + (*digit - '0');
    if (key > std::numeric_limits<int32_t>::max()) ThrowFormatError(table);
  }
  return static_cast<int32_t>(key);
}

// The operator of a condition; 0 when it is none. The character after "=" is left to be read again when it
// belongs to the right operand or ends the line, and so is a word character after ">" or "<".
char ReadOperator(TextScript& table) {
  const int first = table.GetTableChar();
  const int second = table.GetTableChar();
  const bool word = IsScriptWordChar(second);
  switch (first) {
    case '=':
      if (word || second == '\n' || second == 0) table.UngetChar(second);
      return '=';  // "==", or "=" and any one other character
    case '>':
      if (second == '>') return '>';
      if (second == '=') return ']';
      break;
    case '<':
      if (second == '<') return '<';
      if (second == '=') return '[';
      if (second == '>') return '!';
      break;
    default:
      return 0;
  }
  // In "A>5" the 5 goes back and is still read as the right operand, but the condition gets
  // operator 0 and so its rule cannot hold.
  if (word) table.UngetChar(second);
  return 0;
}

bool Holds(const JumpRule::Condition& condition) {
  // Both operands are looked up anew for each test.
  const int32_t left = GetValue(condition.left.c_str(), 0), right = GetValue(condition.right.c_str(), 0);
  switch (condition.op) {
    case '=': return left == right;
    case '>': return left > right;
    case ']': return left >= right;
    case '<': return left < right;
    case '[': return left <= right;
    case '!': return left != right;
    default: return false;
  }
}

// A rule without conditions holds at once, so it hides later rules with the same key. The first
// condition that fails ends the test.
bool Holds(const JumpRule& rule) {
  for (int32_t i = 0; i < rule.count && i < JumpRule::kMaxConditions; ++i)
    if (!Holds(rule.conditions[i])) return false;
  return true;
}

}  // namespace

int TextScript::LoadJumpTable(const char* text, const char* file_name) {
  SetLexText(text);
  try {
    ReadJumpTable();
  } catch (const ScriptError2& error) {
    ThrowScriptReport(file_name != nullptr ? file_name : "", error.line, "Compile Error", error.text);
  }
  return 0;
}

void TextScript::ReadJumpTable() {
  // Each header takes exactly one line, and an empty name still fills its place: skipping it would
  // shift the headers of all later keys.
  for (int32_t i = 0; i < kHeaderCount; ++i) {
    SkipBlanks();
    auto header = std::make_unique<JumpHeader>();
    header->name = ReadUpperWord(*this);
    for (int c = GetTableChar(); c != '\n' && c != 0;) c = GetTableChar();
    jump_headers_.Insert(nullptr, header.release());
  }

  // One block a turn, for example "#3", "START", "A>=5" on three lines: key 3, label START, one
  // condition with operator ']'. If A is 4, key 3 falls back to its header.
  for (;;) {
    int c = GetTableChar();
    while (IsBlank(c) || c == '\n') c = GetTableChar();
    if (c == 0) return;
    if (c != '#') ThrowFormatError(*this);

    auto rule = std::make_unique<JumpRule>();
    rule->key = ReadKey(*this);
    SkipLine();
    SkipTableSpace(*this);
    rule->label = ReadName(*this);
    SkipLine();

    for (;;) {
      SkipTableSpace(*this);
      c = GetTableChar();
      // Only a look ahead: a '#' must stay unread because the outer loop expects it at the start
      // of the next block.
      UngetChar(c);
      if (c == '#' || c == 0) break;
      // Tested before the array is indexed; a ninth condition is a format error.
      if (rule->count == JumpRule::kMaxConditions) ThrowFormatError(*this);
      JumpRule::Condition& condition = rule->conditions[rule->count];
      condition.left = ReadName(*this);
      SkipTableSpace(*this);
      condition.op = ReadOperator(*this);
      SkipTableSpace(*this);
      condition.right = ReadName(*this);
      ++rule->count;
      SkipLine();
    }
    // The list receives only complete rules; an error further up destroys the unfinished one with
    // its unique_ptr.
    jump_rules_.Insert(nullptr, rule.release());
  }
}

ScriptCommand* TextScript::ResolveJump(int32_t key) const {
  for (const CheckedNode* node = jump_rules_.Head(); node != nullptr; node = node->Next()) {
    // The cast relies on ReadJumpTable putting nothing but JumpRule nodes in this list.
    const JumpRule& rule = *static_cast<const JumpRule*>(node);
    if (rule.key != key || !Holds(rule)) continue;
    ScriptCommand* target = FindLabel(rule.label.c_str());
    // A rule that holds but names an unknown label is an error; neither later rules nor the header
    // are tried.
    if (target == nullptr) ThrowMissingLabel(0, rule.label.c_str());
    return target;
  }
  // No rule holds: the key's header, counted from the last one for a negative key.
  const auto* header = static_cast<const JumpHeader*>(jump_headers_.At(key));
  const char* name = header != nullptr ? header->name.c_str() : "";
  ScriptCommand* target = header != nullptr ? FindLabel(name) : nullptr;
  if (target == nullptr) ThrowMissingLabel(0, name);
  return target;
}
