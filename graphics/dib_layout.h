#pragma once

#include <cstddef>
#include <cstdint>

#include "graphics/dib_header.h"

// A packed DIB checked against the block that holds it: the header, the colour table and every pixel row
// lie inside. Nothing is copied; the pointers point into the block.
struct DibLayout {
  DibHeader header;
  const uint8_t* colours = nullptr;  // colourCount entries of 4 bytes: blue, green, red, 0
  uint32_t colourCount = 0;
  const uint8_t* pixels = nullptr;
  size_t stride = 0;  // ((width × bits + 31) / 32) × 4
  int width = 0;
  int rows = 0;           // |height|
  bool bottomUp = true;   // positive height: the first row in memory is the bottom one

  // The picture's row y, counted from the top.
  const uint8_t* Row(int y) const { return pixels + static_cast<size_t>(bottomUp ? rows - 1 - y : y) * stride; }
};

// Checks the packed DIB of `size` bytes at `dib`: an info header of at least 40 bytes (a longer one is
// skipped), plain rows (no compression) of 1, 4, 8, 16, 24 or 32 bits, a width and height within
// kMaxImageSide, the colour table, and the pixel rows, which start at `pixels` when that is given (inside
// the block) and right after the table otherwise. False when anything is missing or out of range.
bool ParseDib(const uint8_t* dib, size_t size, const uint8_t* pixels, DibLayout* layout);
