#pragma once

#include <cstddef>
#include <cstdint>

#include "host/rect.h"

// A view of DIB memory, the place text, fills and scrolls draw into: the address of the top row and the
// signed distance from a row to the one below it (negative for bottom-up rows), so coordinates are top-down
// whatever the memory order; pixels are aligned to their size, as DIB rows are. Drawing works on 8, 16 and
// 32 bits a pixel and clips to the view:
// - 8 bits: the palette index whose colour lies nearest (the first of equals); a view without a colour
//   table is not drawn.
// - 16 bits: RGB555 with bit 15 clear.
// - 32 bits: blue, green, red and 0 in memory.
// Colours are COLORREF values, 0x00BBGGRR; the colour table holds blue, green, red, 0 in each
// little-endian word.
namespace host {

struct PixelView {
  uint8_t* top = nullptr;
  ptrdiff_t pitch = 0;
  int width = 0;
  int height = 0;
  int bitCount = 0;
  const uint32_t* colours = nullptr;
  int colourCount = 0;

  uint8_t* Row(int y) const { return top + pitch * y; }
  // A view drawing can write into.
  bool Drawable() const;
};

inline constexpr uint32_t MakeColourRef(uint8_t red, uint8_t green, uint8_t blue) {
  return red | (uint32_t{green} << 8) | (uint32_t{blue} << 16);
}

// What a pixel of the view stores for the colour; for a view that is not drawable, 0.
uint32_t PixelValueOf(const PixelView& view, uint32_t colour);

// Writes one pixel value (as PixelValueOf makes it); (x, y) must lie inside the view.
void StorePixel(const PixelView& view, int x, int y, uint32_t value);

// Fills the part of the rectangle inside the view with the colour. False when the view is not drawable.
bool FillPixels(const PixelView& view, const Rect& rect, uint32_t colour);

// Moves the pixels of `scroll` by (dx, dy); only pixels that land inside `clip` (and the view) are written,
// and the ones the move uncovers keep what they held. False when the view is not drawable.
bool ScrollPixels(const PixelView& view, int dx, int dy, const Rect& scroll, const Rect& clip);

}  // namespace host
