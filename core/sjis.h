#pragma once

#include <cstdarg>
#include <cstddef>

// Shift-JIS (code page 932) text: a lead byte in 0x81-0x9F or 0xE0-0xFC starts a double-byte character whose
// trail byte may be any value, "\" (0x5C) among them. Cuts and scans must step over whole characters.

inline bool IsSjisLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// The size in bytes (1 or 2) of the character at text[at] in a text of length bytes; a lead byte that ends
// the text stands alone.
inline size_t SjisCharSize(const char* text, size_t at, size_t length) {
  return IsSjisLeadByte(static_cast<unsigned char>(text[at])) && at + 1 < length ? 2 : 1;
}

// The length of the longest prefix of text (length bytes) of at most limit bytes that does not split a
// double-byte character. A lead byte that is the last byte of the text stands alone. Reads no byte at or past
// min(length, limit).
size_t SjisFitLength(const char* text, size_t length, size_t limit);

// Copies text into out (capacity bytes, NUL included), cut on a character boundary. Answers the bytes copied.
size_t SjisCopy(char* out, size_t capacity, const char* text);

// vsnprintf into out (capacity bytes, NUL included), cut on a character boundary. Answers the bytes written,
// or -1 (and an empty text) when the format fails.
int SjisFormatV(char* out, size_t capacity, const char* format, va_list args);
int SjisFormat(char* out, size_t capacity, const char* format, ...) __attribute__((format(printf, 3, 4)));
