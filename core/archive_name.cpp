/*
 * Compares character by character, with the step taken from a alone. Where a holds a double-byte
 * character, b must hold the same two bytes, so a trail byte is not folded.
 */
#include "core/archive_name.h"

#include "core/sjis.h"

namespace {

unsigned char FoldAscii(unsigned char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c + 32) : c; }

}  // namespace

bool ArchiveNameEquals(const char* a, const char* b, size_t length) {
  for (size_t i = 0; i < length;) {
    const size_t step = SjisCharSize(a, i, length);
    if (step == 2) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1]) return false;
    } else if (FoldAscii(static_cast<unsigned char>(a[i])) != FoldAscii(static_cast<unsigned char>(b[i]))) {
      return false;
    }
    i += step;
  }
  return true;
}
