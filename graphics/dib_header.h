#pragma once

#include <cstddef>
#include <cstdint>

// The 40-byte info header that starts every packed DIB and follows the 14-byte file header of a BMP file.
// Read and written field by field, little-endian.
struct DibHeader {
  static constexpr size_t kSize = 40;

  uint32_t size = kSize;
  int32_t width = 0;
  int32_t height = 0;  // positive: bottom row first
  uint16_t planes = 1;
  uint16_t bitCount = 0;
  uint32_t compression = 0;  // 0: plain rows
  uint32_t sizeImage = 0;
  int32_t xPelsPerMeter = 0;
  int32_t yPelsPerMeter = 0;
  uint32_t clrUsed = 0;
  uint32_t clrImportant = 0;
};

// The BMP file header before the info header: "BM", file size, two reserved words, offset of the pixels.
inline constexpr size_t kBmpFileHeaderSize = 14;

// Reads the 40 bytes at `at`.
DibHeader ReadDibHeader(const uint8_t* at);
// Writes the 40 bytes at `at`.
void WriteDibHeader(uint8_t* at, const DibHeader& header);

// Bytes of one row with its padding to a multiple of 4: ((width × bits + 31) / 32) × 4; 0 when out of range.
uint64_t DibRowSize(int64_t width, int bitCount);

// Entries of the colour table that follows the header: the colours-used field, or 2, 16, 256 for 1, 4, 8
// bits a pixel; none at 16 bits and above.
uint32_t DibColourCount(const DibHeader& header);
