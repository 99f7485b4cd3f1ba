/*
 * Small helpers for scripts: building error text, copying and comparing strings, and raising
 * errors. Both throwing functions leave by exception: a missing label throws a ScriptError2 filled
 * by FormatScriptError, while a report is traced first and then thrown as ExceptionHandle. Names
 * may hold double-byte characters, so the separator search steps by whole characters.
 */
#include "script/script_util.h"

#include <cstdarg>
#include <cstring>

#include "core/archive_loading.h"
#include "core/diagnostics.h"
#include "core/exception_handle.h"
#include "core/sjis.h"

TextScript::ScriptError2& FormatScriptError(TextScript::ScriptError2& out, int32_t line, const char* format, ...) {
  out.line = line;
  va_list args;
  va_start(args, format);
  SjisFormatV(out.text, sizeof out.text, format, args);
  va_end(args);
  return out;
}

std::unique_ptr<char[]> StrDupN(const char* text, int32_t n) {
  // strnlen looks at no more than n bytes, so a text given with its length need not be terminated.
  const size_t length = n < 0 ? std::strlen(text) : strnlen(text, static_cast<size_t>(n));
  std::unique_ptr<char[]> copy(new char[length + 1]);
  std::memcpy(copy.get(), text, length);
  copy[length] = '\0';
  return copy;
}

namespace {

// A "/" or "\\" of its own, not the trail byte of a double-byte character.
bool HoldsPathSeparator(const char* name) {
  const size_t length = std::strlen(name);
  for (size_t at = 0; at < length; at += SjisCharSize(name, at, length))
    if (name[at] == '/' || name[at] == '\\') return true;
  return false;
}

}  // namespace

int ScriptFileExists(Archive* archive, const char* name, char* out, size_t capacity) {
  const int exists = ArchiveExists(archive, name) != 0 ? 1 : 0;
  if (out != nullptr && (exists != 0 || HoldsPathSeparator(name))) SjisCopy(out, capacity, name);
  return exists;
}

bool EqualsIgnoreCase(const char* a, const char* b) {
  // Stopping at the end of a is enough: for "ab" and "abc" the last comparison sets NUL against
  // "c" and fails.
  for (; *a != '\0' && AsciiUpper(*a) == AsciiUpper(*b); ++a, ++b) {
  }
  return AsciiUpper(*a) == AsciiUpper(*b);
}

void ThrowMissingLabel(int32_t line, const char* label) {
  TextScript::ScriptError2 error;
  throw FormatScriptError(error, line, "ラベルが見つかりません。[%s]", label);
}

void ThrowScriptReport(const char* file, int32_t line, const char* kind, const char* text) {
  DebugPrintf("%s(%d): %s: %s\n", file, line, kind, text);
  throw ExceptionHandle().SetSource(file, line).Format(0, nullptr, "%s", text);
}
