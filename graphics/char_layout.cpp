/*
 * Puts one character on an image at the pen of the text state and moves the pen on. LayOutChar
 * sets the order: callback, wrap, scroll, passes, advance, dirty rectangle. PaintPasses chooses
 * positions and colours, and the painter does the drawing. The pen is relative to the layout
 * rectangle and stays in the state, so each call carries on from the one before.
 */
#include "graphics/char_layout.h"

#include <algorithm>

#include "graphics/image.h"
#include "host/device_context.h"

namespace {

// Without a callback the answer is 0, which lets the character be drawn and the text scroll.
int Notify(TextState* state, Image* image, int event, int character) {
  return state->callback != nullptr ? state->callback(state, image, event, character) : 0;
}

// The image's DC for the length of one character.
class DcLock {
 public:
  explicit DcLock(Image* image) : image_(image), dc_(image->GetDC()) {}
  ~DcLock() {
    if (dc_ != nullptr) image_->ReleaseDC();
  }
  DcLock(const DcLock&) = delete;
  DcLock& operator=(const DcLock&) = delete;
  host::DeviceContext* get() const { return dc_; }

 private:
  Image* image_;
  host::DeviceContext* dc_;
};

// Moves up one line at most. With a layout from 0 to 100, lines of 20 and penY 100, the text moves
// up 20, penY becomes 80 and the band 80 to 100 is cleared. A nonzero answer from the callback
// skips only the scroll; the pen and the band are handled all the same.
void ScrollIfBelow(Image* image, TextState* state, host::DeviceContext* dc) {
  const RECT& layout = state->layout;
  if (state->penY < RectHeight(layout)) return;
  if (Notify(state, image, TEXTEVENT_BELOW, 0) == 0) dc->Scroll(0, -state->lineHeight, layout, layout);
  state->penY -= state->lineHeight;
  const RECT band{layout.left, std::max(0, layout.bottom - state->lineHeight), layout.right, layout.bottom};
  image->FillRect(&band, 0, 0);
  image->AddDirty(&layout);
}

// Shadow, outline and body, each position of each pass in its colour.
void PaintPasses(const TextState& state, host::DeviceContext* dc, int x, int y, CharPainter& painter) {
  const bool bold = (state.style & TEXT_BOLD) != 0;
  const bool outline = (state.style & (TEXT_OUTLINE | TEXT_OUTLINEONLY)) != 0;
  const auto paint = [&](int dx, int dy, uint32_t colour) { painter.Paint(dc, x + dx, y + dy, colour); };

  if (state.style & TEXT_SHADOW) {
    const uint32_t c = state.shadowColour;
    // The outlined shape covers offsets -1 to 1, so its shadow, shifted by one, covers 0 to 2.
    // Bold widens it to 3.
    if (outline) {
      for (int dy = 0; dy < 3; ++dy)
        for (int dx = 0; dx < 3; ++dx) paint(dx, dy, c);
      if (bold)
        for (int dy = 0; dy < 3; ++dy) paint(3, dy, c);
    } else {
      paint(1, 1, c);
      if (bold) paint(2, 1, c);
    }
  }
  if (outline) {
    const uint32_t c = state.outlineColour;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        if (dx != 0 || dy != 0) paint(dx, dy, c);
    if (bold)
      for (int dy = -1; dy <= 1; ++dy) paint(2, dy, c);
  }
  // Painted last, so the body covers outline pixels inside it, such as offset (1, 0) when bold.
  if ((state.style & TEXT_OUTLINEONLY) == 0) {
    paint(0, 0, state.mainColour);
    if (bold) paint(1, 0, state.mainColour);
  }
}

}  // namespace

int LayOutChar(Image* image, TextState* state, int character, CharPainter& painter) {
  const DcLock dc(image);
  if (dc.get() == nullptr) return 0;
  // An answer of 1 drops the character: nothing is drawn and the pen stays.
  if (Notify(state, image, TEXTEVENT_BEFORE, character) == 1) return 1;

  const bool wide = (character & 0xFFFF) > 0xFF;
  const int advance = wide ? state->charWidth : state->charWidth / 2;
  // A character that ends exactly on the edge still fits: in width 100 with advance 12, penX 88
  // stays and 89 wraps. A newline is exempt, or a full line would break twice.
  if (character != 10 && RectWidth(state->layout) < state->penX + advance) {
    state->penY += state->lineHeight;
    state->penX = 0;
    Notify(state, image, TEXTEVENT_WRAPPED, character);
  }
  // Follows the wrap, which may have moved the pen below the layout. A newline moves the pen after
  // this point, so its scroll waits for the next character.
  ScrollIfBelow(image, state, dc.get());
  if (character == 10) {
    state->penX = 0;
    state->penY += state->lineHeight;
    Notify(state, image, TEXTEVENT_NEWLINE, 10);
    return 1;
  }

  const int x = state->layout.left + state->penX;
  const int y = state->layout.top + state->penY;
  host::Font* const font = state->alternativeFont != nullptr ? state->alternativeFont : state->font;
  host::Font* const previous = dc.get()->SelectFont(font);
  PaintPasses(*state, dc.get(), x, y, painter);
  dc.get()->SelectFont(previous);
  state->penX += advance;

  const int b = (state->style & TEXT_BOLD) ? 1 : 0;
  const int s = (state->style & TEXT_SHADOW) ? 1 : 0;
  const int grow = (state->style & (TEXT_OUTLINE | TEXT_OUTLINEONLY)) ? 1 : 0;
  // With every style set, a 24 by 24 cell at (10, 10) gives 9, 9, 37, 36. Narrow characters mark
  // the full charWidth too.
  const RECT written{x - grow, y - grow, x + state->charWidth + b + s + grow, y + state->lineHeight + s + grow};
  image->AddDirty(&written);
  Notify(state, image, TEXTEVENT_DRAWN, character);
  return 1;
}
