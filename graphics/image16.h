#pragma once

#include "graphics/image.h"

// 16 bits a pixel, one little-endian word: bits 0-4 blue, 5-9 green, 10-14 red, bit 15 set = transparent.
class Image16 : public Image {
 public:
  Image16() : Image(16) {}

  // Takes 16-bit sources only.
  int Blit(int x, int y, Image* source, const RECT* sourceRect, const RECT* clip,
           const BlitParams* params) override;
  void FillRect(const RECT* rect, uint32_t colour, int opacity) override;
  void SetOpacity(const RECT* rect, int opacity) override;
};
