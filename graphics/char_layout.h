#pragma once

#include <cstdint>

#include "graphics/text_state.h"

namespace host {
class DeviceContext;
}

// How one path of Image::DrawChar puts the character down: once per position of every pass, with the font
// selected into the image's DC.
class CharPainter {
 public:
  virtual void Paint(host::DeviceContext* dc, int x, int y, uint32_t colour) = 0;

 protected:
  ~CharPainter() = default;
};

// The steps both paths share: the events, wrapping, scrolling, newlines, the shadow, outline and body passes
// through the painter, the advance and the written rectangle. 1 handled; 0 when the image has no DC.
int LayOutChar(Image* image, TextState* state, int character, CharPainter& painter);
