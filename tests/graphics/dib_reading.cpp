/*
 * Reads values back out of a packed DIB, once its layout has been checked, for tests to compare.
 */
#include "tests/graphics/dib_reading.h"

#include <gtest/gtest.h>

#include "core/little_endian.h"

DibLayout LayoutOf(const PackedDib& dib) {
  DibLayout layout;
  EXPECT_TRUE(dib && ParseDib(dib.Data(), dib.Size(), nullptr, &layout)) << "the DIB does not check out";
  return layout;
}

uint32_t DibPixel(const DibLayout& dib, int x, int y) {
  const uint8_t* row = dib.Row(y);
  switch (dib.header.bitCount) {
    // The leftmost pixel is the highest bit: x = 9 reads bit 6 of byte 1.
    case 1: return row[x / 8] >> (7 - x % 8) & 1;
    case 4: return row[x / 2] >> (x % 2 ? 0 : 4) & 15;
    case 8: return row[x];
    case 24: return row[3 * x] | row[3 * x + 1] << 8 | static_cast<uint32_t>(row[3 * x + 2]) << 16;
    default: return ReadLe32(row + 4 * x);
  }
}

// The mask drops the entry's fourth byte, which is not colour.
uint32_t DibColour(const DibLayout& dib, uint32_t i) { return ReadLe32(dib.colours + 4 * i) & 0xFFFFFF; }
