#pragma once

#include <cstdint>

#include "core/rect.h"

// The part of an image that a sprite or Image::BlitCell shows. The origin, relative to the cell's own
// top-left corner, is the point placed on the drawing position.
struct SpriteCell {
  int16_t width = 0;
  int16_t height = 0;
  int16_t originX = 0;
  int16_t originY = 0;
  RECT source{};  // in the image's pixels
};
