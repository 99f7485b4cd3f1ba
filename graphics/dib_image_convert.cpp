#include <cstring>

#include "core/little_endian.h"
#include "graphics/dib_image.h"
#include "graphics/dib_layout.h"
#include "graphics/pixel_convert.h"

namespace {

constexpr uint32_t kOpaque = 0xFF000000u;

// Colour-table entry i as 0xAARRGGBB with alpha 255; black for an index past the table.
uint32_t Entry(const DibLayout& dib, uint32_t i) {
  if (i >= dib.colourCount) return kOpaque;
  const uint8_t* e = dib.colours + 4 * i;
  return kOpaque | uint32_t{e[2]} << 16 | uint32_t{e[1]} << 8 | e[0];
}

// Calls put(x, 0xAARRGGBB) for every pixel of a source row of 1, 4, 8, 24 or 32 bits; alpha is 255 except
// where a 32-bit source stores its own.
template <class Put>
void ForEachPixel(const DibLayout& dib, const uint8_t* row, Put put) {
  const int w = dib.width;
  switch (dib.header.bitCount) {
    case 1:
      for (int x = 0; x < w; ++x) put(x, Entry(dib, row[x >> 3] >> (7 - (x & 7)) & 1));
      break;
    case 4:
      for (int x = 0; x < w; ++x) put(x, Entry(dib, row[x >> 1] >> (x & 1 ? 0 : 4) & 15));
      break;
    case 8:
      for (int x = 0; x < w; ++x) put(x, Entry(dib, row[x]));
      break;
    case 24:
      for (int x = 0; x < w; ++x, row += 3) put(x, kOpaque | uint32_t{row[2]} << 16 | uint32_t{row[1]} << 8 | row[0]);
      break;
    case 32:
      for (int x = 0; x < w; ++x) put(x, ReadLe32(row + 4 * x));
      break;
  }
}

void Row16(const DibLayout& dib, const uint8_t* row, uint16_t* out) {
  if (dib.header.bitCount == 16) {
    std::memcpy(out, row, dib.stride);  // word for word, the flag bit as stored
    return;
  }
  ForEachPixel(dib, row, [out](int x, uint32_t c) {
    const uint16_t flag = c >> 24 == 0 ? kFlagBit16 : 0;
    out[x] = static_cast<uint16_t>(Rgb555(c & 0xFF, c >> 8 & 0xFF, c >> 16 & 0xFF) | flag);
  });
}

void Row32(const DibLayout& dib, const uint8_t* row, uint32_t* out) {
  if (dib.header.bitCount == 16) {
    for (int x = 0; x < dib.width; ++x) out[x] = Pixel16To32(ReadLe16(row + 2 * x));
    return;
  }
  ForEachPixel(dib, row, [out](int x, uint32_t c) { out[x] = c ^ 0xFF000000u; });  // transparency = 255 − alpha
}

}  // namespace

// Both converters make the pixels through the table (an Image sets its bounds) and write the picture's rows
// from the top down, whatever the source's row order.
int DibImage::ToImage16(const uint8_t* dib, size_t size, const uint8_t* pixels) {
  DibLayout source;
  if (bitCount_ != 16 || !ParseDib(dib, size, pixels, &source) || !Create(source.width, source.rows)) return 0;
  for (int y = 0; y < source.rows; ++y) Row16(source, source.Row(y), reinterpret_cast<uint16_t*>(PixelAddress(0, y)));
  return 1;
}

int DibImage::ToImage32(const uint8_t* dib, size_t size, const uint8_t* pixels) {
  DibLayout source;
  if (bitCount_ != 32 || !ParseDib(dib, size, pixels, &source) || !Create(source.width, source.rows)) return 0;
  for (int y = 0; y < source.rows; ++y) Row32(source, source.Row(y), reinterpret_cast<uint32_t*>(PixelAddress(0, y)));
  return 1;
}

int DibImage::LoadDib(const uint8_t* dib, size_t size, const uint8_t* pixels) {
  return bitCount_ == 16 ? ToImage16(dib, size, pixels) : ToImage32(dib, size, pixels);
}
