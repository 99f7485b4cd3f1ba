#include "script/script_lex.h"

#include "core/sjis.h"
#include "script/script_tokens.h"
#include "script/script_util.h"
#include "script/text_script.h"

char g_TokenText[kTokenTextSize];

const CommandKeyword g_CommandTable[kCommandKeywordCount] = {
    {"GRP", TK_GRP},   {"CHR", TK_CHR},   {"CHL", TK_CHL},   {"LAB", TK_LAB},   {"WAV", TK_WAV},
    {"PST", TK_PST},   {"SEL", TK_SEL},   {"RMS", TK_RMS},   {"CLM", TK_CLM},   {"LGR", TK_LGR},
    {"VOI", TK_VOI},   {"FLS", TK_FLS},   {"JMP", TK_JMP},   {"RJP", TK_RJP},   {"PJP", TK_PJP},
    {"RSP", TK_RSP},   {"RST", TK_RST},   {"RSX", TK_RSX},   {"SFS", TK_SFS},   {"DON", TK_DON},
    {"DOF", TK_DOF},   {"TOF", TK_TOF},   {"IVG", TK_IVG},   {"SSL", TK_SSL},   {"END", TK_END0},
    {"END1", TK_END1}, {"END2", TK_END2}, {"SED", TK_SED},   {"DGR", TK_DGR},   {"S1A", TK_S1A},
    {"S1B", TK_S1B},   {"S1M", TK_S1M},   {"S2A", TK_S2A},   {"S2B", TK_S2B},   {"S2M", TK_S2M},
};

namespace {

constexpr int kSjisSharpLead = 0x81, kSjisSharpTrail = 0x94;  // "＃"

bool IsDigit(int c) { return c >= '0' && c <= '9'; }
bool IsLetter(int c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

void UpperCase(char* text) {
  for (; *text != '\0'; ++text) *text = AsciiUpper(*text);
}

[[noreturn]] void ThrowTooLong(const TextScript& script) { throw TextScript::ScriptError{script.Line(), 2}; }

// Consumes the rest of the line; its line end, if any, stays to be read.
void SkipToLineEnd(TextScript& script) {
  int c = script.GetChar();
  while (c != '\n' && c != 0) c = script.GetChar();
  script.UngetChar(c);
}

// A run of word characters, upper-cased, into g_TokenText.
void ReadUpperWord(TextScript& script) {
  if (script.ReadWord(g_TokenText, sizeof g_TokenText) < 0) ThrowTooLong(script);
  UpperCase(g_TokenText);
}

// A message: its line and every following line whose first byte is a lead byte, joined by LF. The line end
// after it is pushed back, so that TK_NL follows.
void ReadMessage(TextScript& script, std::string* text) {
  size_t length = 0;
  const auto append = [&](int c) {
    if (length + 1 >= sizeof g_TokenText) ThrowTooLong(script);
    g_TokenText[length++] = static_cast<char>(c);
  };
  for (;;) {
    for (int c = script.GetChar(); c != '\n' && c != 0; c = script.GetChar()) append(c);
    const int next = script.GetChar();
    script.UngetChar(next);
    if (!IsSjisLeadByte(static_cast<unsigned char>(next))) break;
    append('\n');
  }
  script.UngetChar('\n');
  g_TokenText[length] = '\0';
  text->assign(g_TokenText, length);
}

}  // namespace

int FindCommandKeyword(const char* word) {
  for (const CommandKeyword& entry : g_CommandTable)
    if (EqualsIgnoreCase(entry.keyword, word)) return entry.token;
  return 0;
}

int ScriptLex(std::string* text, TextScript& script) {
  for (;;) {
    script.SkipBlanks();
    int c = script.GetChar();
    if (c == 0) return TK_END;

    if (c == kSjisSharpLead) {
      const int second = script.GetChar();
      if (second == kSjisSharpTrail) {
        // Nothing reads the text of a "＃" line, so it is not kept.
        SkipToLineEnd(script);
        g_TokenText[0] = '\0';
        return TK_SHARPLINE;
      }
      script.UngetChar(second);
    }
    if (IsSjisLeadByte(static_cast<unsigned char>(c))) {
      script.UngetChar(c);
      ReadMessage(script, text);
      return TK_TEXT;
    }
    if (c == '\n') return TK_NL;
    if (c == '@') return TK_AT;

    if (c == '/') {
      const int second = script.GetChar();
      if (second != '/') {
        script.UngetChar(second);
        return '/';
      }
      int last = script.GetChar();
      if (last == '/') {
        last = script.GetChar();
        if (last == '/') {
          SkipToLineEnd(script);
          g_TokenText[0] = '\0';
          return TK_SLASHLINE;
        }
      }
      // A comment: it runs to the end of its line and leaves the line end in place.
      script.UngetChar(last);
      SkipToLineEnd(script);
      continue;
    }

    if (c == '.') {
      const int second = script.GetChar();
      if (IsLetter(second) || second == '_') {
        script.UngetChar(second);
        ReadUpperWord(script);
        const int token = FindCommandKeyword(g_TokenText);
        if (token == 0) {
          TextScript::ScriptError2 error;
          throw FormatScriptError(error, script.Line(), "コマンド名が違います。");
        }
        return token;
      }
      c = second;  // the "." is dropped
    }

    if (IsDigit(c)) {
      script.UngetChar(c);
      if (script.ReadDigits(g_TokenText, sizeof g_TokenText) < 0) ThrowTooLong(script);
      text->assign(g_TokenText);
      return TK_WORD;
    }
    if (IsLetter(c)) {
      script.UngetChar(c);
      ReadUpperWord(script);
      text->assign(g_TokenText);
      return TK_WORD;
    }
    return c;
  }
}
