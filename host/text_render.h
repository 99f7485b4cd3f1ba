#pragma once

#include <cstddef>
#include <cstdint>

#include "host/font.h"
#include "host/pixel_view.h"

// Text drawn into DIB memory the way the program's text output works: Shift-JIS bytes (a lead byte takes the
// next byte as its trail; a lead byte that ends the text stands alone), the first character cell's top-left
// corner at (x, y), the baseline at y + ascent, bilevel glyphs in one colour. With an opaque background the
// cells (the advances × the font height) are filled with the background colour first.
namespace host {

struct TextPaint {
  uint32_t colour = 0;  // COLORREF
  bool opaque = false;
  uint32_t background = MakeColourRef(255, 255, 255);
};

// False when the view is not drawable; characters the font cannot render advance by nothing.
bool RenderText(const PixelView& view, Font& font, int x, int y, const char* text, size_t length,
                const TextPaint& paint);

}  // namespace host
