/*
 * Cuts Shift-JIS text to a byte limit without leaving half a character. SjisCopy and SjisFormatV
 * both take their cut from SjisFitLength, with one byte of the capacity kept for the NUL.
 */
#include "core/sjis.h"

#include <cstdio>
#include <cstring>

size_t SjisFitLength(const char* text, size_t length, size_t limit) {
  if (length <= limit) return length;
  size_t at = 0;
  while (at < limit) {
    const size_t step = SjisCharSize(text, at, length);
    // For "a" and a two-byte character with limit 2: at is 1, 1 + 2 exceeds 2, so the answer is 1.
    if (at + step > limit) break;
    at += step;
  }
  return at;
}

size_t SjisCopy(char* out, size_t capacity, const char* text) {
  if (capacity == 0) return 0;
  const size_t length = SjisFitLength(text, std::strlen(text), capacity - 1);
  std::memcpy(out, text, length);
  out[length] = '\0';
  return length;
}

int SjisFormatV(char* out, size_t capacity, const char* format, va_list args) {
  if (capacity == 0) return -1;
  const int full = std::vsnprintf(out, capacity, format, args);
  if (full < 0) {
    out[0] = '\0';
    return -1;
  }
  // full is the untruncated length and may exceed the buffer; the limit keeps the reads inside it.
  const size_t kept = SjisFitLength(out, static_cast<size_t>(full), capacity - 1);
  out[kept] = '\0';
  return static_cast<int>(kept);
}

int SjisFormat(char* out, size_t capacity, const char* format, ...) {
  va_list args;
  va_start(args, format);
  const int written = SjisFormatV(out, capacity, format, args);
  va_end(args);
  return written;
}
