#pragma once

// Picture files built byte by byte for the loaders' tests.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// One pixel value a position, counted from the top-left: a colour-table index at 1 to 8 bits, the stored
// word or value at 16, 24 (0xRRGGBB) and 32 bits.
using PixelAt = std::function<uint32_t(int x, int y)>;

struct BmpSpec {
  BmpSpec(int width, int height, int bits, std::vector<uint32_t> palette = {}, uint32_t colorsUsed = 0,
          uint32_t infoSize = 40)
      : width(width), height(height), bits(bits), palette(std::move(palette)), colorsUsed(colorsUsed),
        infoSize(infoSize) {}

  int width;
  int height;  // negative: rows stored top row first
  int bits;
  std::vector<uint32_t> palette;  // 0xRRGGBB entries written as the colour table
  uint32_t colorsUsed;
  uint32_t infoSize;  // a longer info header is padded with zero bytes
};

// A packed DIB: info header, colour table, rows padded to ((width × bits + 31) / 32) × 4.
std::string MakeDib(const BmpSpec& spec, const PixelAt& pixel);
// The same behind a 14-byte "BM" file header whose pixel offset points at the rows.
std::string MakeBmp(const BmpSpec& spec, const PixelAt& pixel);

// An "HBM" file of 16-bit pixels, stored or zlib-packed, rows top first or (bottomUp) bottom first.
std::string MakeHbm(int width, int height, bool packed, bool bottomUp, const PixelAt& pixel);

// The bytes of a string, as the loaders take them.
inline const uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const uint8_t*>(s.data()); }

void PutLe16(std::string& bytes, size_t at, uint16_t value);
void PutLe32(std::string& bytes, size_t at, uint32_t value);
