#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/bitmap.h"

// Helpers over a BMP file image in memory (the 14-byte file header, then the info header), given with its
// size: nothing is read outside the `size` bytes.

// The info header (file + 14), with the file header's pixel offset, the row size
// ((width × bits + 31) / 32) × 4 and the pixel bytes (|height| × row size) stored where asked. Null when the
// file is shorter than its two headers or its sizes are out of range.
const uint8_t* BmpGetInfo(const uint8_t* file, size_t size, uint32_t* bitsOffset, uint64_t* stride,
                          uint64_t* imageSize);

// A DIB section of the file's layout holding its pixels (from the file header's offset), with its row size
// and pixel address. All null and 0 when the file does not hold what its headers say.
struct BmpSection {
  std::unique_ptr<host::Bitmap> bitmap;
  size_t stride = 0;
  uint8_t* bits = nullptr;
};
BmpSection BmpCreateDibSection(const uint8_t* file, size_t size);

// The pixels of a packed DIB, or of a BMP file when the block starts with "BM" (its file header is skipped):
// right after the info header and the colour table. Null when the block does not hold them.
const uint8_t* BmpGetBits(const uint8_t* block, size_t size);

// The file's picture as a bitmap. The host keeps every bitmap device-independent, so with asSection 0 too
// it is the section of BmpCreateDibSection; null when the file does not hold what its headers say.
std::unique_ptr<host::Bitmap> BmpCreateBitmap(const uint8_t* file, size_t size, int asSection);
