#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/archive.h"

#include "script/text_script.h"

// Fills out with the line and the printf-formatted text (cut at 1023 bytes on a character boundary) and
// answers it; the caller throws it.
TextScript::ScriptError2& FormatScriptError(TextScript::ScriptError2& out, int32_t line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

// A heap copy of the first n bytes of text (fewer when text ends before), NUL-terminated; a negative n copies
// the whole text.
std::unique_ptr<char[]> StrDupN(const char* text, int32_t n);

// 1 when the archive holds an entry of that name, else 0. With out given (capacity bytes, cut on a character
// boundary), the name is copied into it when the entry exists, and in any case when it holds "/" or "\\".
int ScriptFileExists(Archive* archive, const char* name, char* out, size_t capacity);

// Script words compare without regard to ASCII case.
inline char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
bool EqualsIgnoreCase(const char* a, const char* b);

// Throws ScriptError2 "ラベルが見つかりません。[label]" with the line.
[[noreturn]] void ThrowMissingLabel(int32_t line, const char* label);

// Traces "<file>(<line>): <kind>: <text>" and throws ExceptionHandle {file, line, type 0, text}: how the
// compiler ("Compile Error") and the interpreter ("Runtime Error") report a script error.
[[noreturn]] void ThrowScriptReport(const char* file, int32_t line, const char* kind, const char* text);

// 0-9, "@", A-Z, "_" and a-z: the characters of words, labels and variable names.
inline bool IsScriptWordChar(int c) {
  return (c >= '0' && c <= '9') || c == '@' || (c >= 'A' && c <= 'Z') || c == '_' || (c >= 'a' && c <= 'z');
}
