/*
 * Blends weighted glyph pixels into 32-bit images and computes such weights from 4 × 4 canvas
 * blocks.
 */
#include "graphics/glyph_blend.h"

#include <algorithm>

void CoverPixel32(uint8_t* pixel, uint32_t colour, int weight, bool overTransparency) {
  const int t = pixel[3];
  // With weight 100 over a fully transparent pixel (t = 255), g is 255, so the colour replaces the
  // channels whole while the transparency only falls to 155.
  const int g = overTransparency ? std::min(weight + t, 255) : weight;
  const int channels[3] = {static_cast<int>((colour >> 16) & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                           static_cast<int>(colour & 0xFF)};  // blue, green, red: the pixel's byte order
  for (int i = 0; i < 3; ++i) pixel[i] = static_cast<uint8_t>((g * channels[i] + (255 - g) * pixel[i]) / 255);
  pixel[3] = static_cast<uint8_t>(255 - (weight * 255 + (255 - weight) * (255 - t)) / 255);
}

int BlockCoverage(const uint8_t* block, ptrdiff_t pitch) {
  int sum = 0;
  for (int row = 0; row < 4; ++row, block += pitch) sum += block[0] + block[1] + block[2] + block[3];
  return std::min(sum | sum >> 8, 255);  // a canvas inked at 15 never passes 240
}
