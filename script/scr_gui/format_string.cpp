/*
 * Formats printf-style text of any length by measuring first and writing second; a formatting
 * error leaves the result empty.
 */
#include "script/scr_gui/format_string.h"

#include <cstdarg>
#include <cstdio>

std::string& FormatString(std::string& out, const char* format, ...) {
  va_list args;
  va_start(args, format);
  va_list again;
  // The measuring pass uses up args, so the writing pass needs its own copy.
  va_copy(again, args);
  const int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  out.assign(length > 0 ? static_cast<size_t>(length) : 0, '\0');
  if (length > 0) std::vsnprintf(out.data(), out.size() + 1, format, again);
  va_end(again);
  return out;
}
