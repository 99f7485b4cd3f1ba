/*
 * Validates a packed DIB step by step and hands out pointers into it. The order matters, because
 * each test bounds a value that later arithmetic relies on. The layout is filled only after the
 * last test, so a false answer leaves it untouched.
 */
#include "graphics/dib_layout.h"

#include "graphics/image_limits.h"

bool ParseDib(const uint8_t* dib, size_t size, const uint8_t* pixels, DibLayout* layout) {
  if (dib == nullptr || size < DibHeader::kSize) return false;
  const DibHeader h = ReadDibHeader(dib);
  // Keeping h.size within size stops the subtraction in the colour table test from wrapping.
  if (h.size < DibHeader::kSize || h.size > size || h.compression != 0) return false;
  switch (h.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return false;
  }
  const int64_t rows = h.height < 0 ? -int64_t{h.height} : int64_t{h.height};
  if (!ImageSideInRange(h.width) || !ImageSideInRange(rows)) return false;

  const uint8_t* const end = dib + size;
  const uint32_t colourCount = DibColourCount(h);
  const uint64_t tableBytes = uint64_t{colourCount} * 4;
  if (tableBytes > size - h.size) return false;
  const uint8_t* const colours = dib + h.size;
  if (pixels == nullptr) pixels = colours + tableBytes;
  // Compared as addresses: `pixels` is the caller's and may point anywhere.
  const auto at = reinterpret_cast<uintptr_t>(pixels);
  if (at < reinterpret_cast<uintptr_t>(dib) || at > reinterpret_cast<uintptr_t>(end)) return false;

  const uint64_t stride = DibRowSize(h.width, h.bitCount);
  // For example, 10 pixels of 24 bits take a stride of 32, so 5 rows need 160 bytes between pixels
  // and end.
  if (stride * static_cast<uint64_t>(rows) > static_cast<uint64_t>(end - pixels)) return false;

  layout->header = h;
  layout->colours = colourCount > 0 ? colours : nullptr;
  layout->colourCount = colourCount;
  layout->pixels = pixels;
  layout->stride = static_cast<size_t>(stride);
  layout->width = h.width;
  layout->rows = static_cast<int>(rows);
  layout->bottomUp = h.height > 0;
  return true;
}
