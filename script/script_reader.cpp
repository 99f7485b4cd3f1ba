/*
 * Feeds script text to its readers character by character, with pushback and a line count. All
 * reading passes through GetChar, and a reader that stops at a character it does not want gives it
 * back with UngetChar, so that the next one starts there. SetLexText must come first; it keeps
 * only the pointer, so the text has to outlive the reading.
 */
#include "script/text_script.h"

#include "core/diagnostics.h"
#include "script/script_util.h"

namespace {

bool IsDigit(int c) { return c >= '0' && c <= '9'; }


}  // namespace

void TextScript::SetLexText(const char* text) {
  cursor_ = text;
  line_ = 1;
  pushed_count_ = 0;
}

int TextScript::GetChar() {
  int c = 0;
  if (pushed_count_ > 0) {
    c = pushed_[--pushed_count_];
  } else {
    if (cursor_ == nullptr || *cursor_ == '\0') return 0;
    // The cast keeps bytes from 0x80 up positive, as the lexer's comparison with 0x81 needs.
    c = static_cast<unsigned char>(*cursor_++);
    if (c == '\r') {
      if (*cursor_ == '\n') ++cursor_;
      c = '\n';
    }
  }
  // A line end that was pushed back is counted again here, which is why UngetChar takes one off.
  if (c == '\n') ++line_;
  return c;
}

void TextScript::UngetChar(int ch) {
  ASSERT(pushed_count_ < static_cast<int32_t>(sizeof pushed_));
  if (pushed_count_ >= static_cast<int32_t>(sizeof pushed_)) return;
  pushed_[pushed_count_++] = static_cast<unsigned char>(ch);
  if (ch == '\n') --line_;
}

void TextScript::SkipBlanks() {
  int c = GetChar();
  while (c == ' ' || c == '\t') c = GetChar();
  UngetChar(c);
}

void TextScript::SkipSpace() {
  int c = GetChar();
  while (c == ' ' || c == '\t' || c == '\n') c = GetChar();
  UngetChar(c);
}

void TextScript::SkipLine() {
  int c = GetChar();
  while (c != '\n' && c != 0) c = GetChar();
}

int TextScript::ReadRun(char* buffer, size_t capacity, bool (*belongs)(int)) {
  if (capacity == 0) return -1;
  size_t length = 0;
  int c = GetChar();
  for (; belongs(c); c = GetChar()) {
    // One byte stays free for the NUL: a 1024-byte buffer takes 1023 characters, and the next one
    // is pushed back before -1 is answered.
    if (length + 1 >= capacity) {
      UngetChar(c);
      buffer[length] = '\0';
      return -1;
    }
    buffer[length++] = static_cast<char>(c);
  }
  UngetChar(c);
  buffer[length] = '\0';
  return static_cast<int>(length);
}

int TextScript::ReadDigits(char* buffer, size_t capacity) { return ReadRun(buffer, capacity, IsDigit); }

int TextScript::ReadWord(char* buffer, size_t capacity) { return ReadRun(buffer, capacity, IsScriptWordChar); }

// Hides comments that begin with two slashes: a//b and a line end read as a and the line end.
int TextScript::GetTableChar() {
  const int c = GetChar();
  if (c != '/') return c;
  const int second = GetChar();
  if (second != '/') {
    UngetChar(second);
    return c;
  }
  int end = GetChar();
  while (end != '\n' && end != 0) end = GetChar();
  return end;
}
