/*
 * Checks three steps of drawing grey glyphs: turning a grey value into a weight, blending a colour
 * into one 32-bit pixel by such a weight, and summing a 4 × 4 block of coverage. The expected
 * numbers are literals worked out by hand, so the tests do not repeat the code's own formula. The
 * cases share no state.
 */
#include "graphics/glyph_blend.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(GlyphBlend, GreyValuesWeigh4vPlus28Below57) {
  struct Case {
    int v, weight;
  } const cases[] = {{1, 32}, {2, 36}, {32, 156}, {56, 252}, {57, 255}, {63, 255}, {64, 255}};
  // 56 gives 4·56 + 28 = 252; 57 would give 256, past a byte, so from there on the weight is 255.
  for (const Case& c : cases) EXPECT_EQ(GreyGlyphWeight(c.v), c.weight) << c.v;
}

TEST(GlyphBlend, CoverPixelWorkedByHand) {
  using Pixel = std::array<uint8_t, 4>;  // blue, green, red, transparency
  struct Case {
    const char* what;
    Pixel before;
    // Red is the low byte, so 0x0000FF changes the third byte of the pixel.
    uint32_t colour;  // COLORREF
    int weight;
    bool overTransparency;
    Pixel after;
  } const cases[] = {
      {"full weight over opaque black", {0, 0, 0, 0}, 0xFFFFFF, 255, false, {255, 255, 255, 0}},
      {"the lightest grey value (weight 32) in red", {0, 0, 0, 0}, 0x0000FF, 32, false, {0, 0, 32, 0}},
      {"over a transparent pixel, the colour blends with what it held", {100, 100, 100, 255}, 0xFFFFFF, 128, false,
       {177, 177, 177, 127}},
      {"over transparency the colour is taken whole", {100, 100, 100, 255}, 0x204060, 128, true,
       {0x20, 0x40, 0x60, 127}},
      {"full coverage 240 keeps 15/255 of the old colour", {255, 0, 100, 0}, 0x000000, 240, false, {15, 0, 5, 0}},
      {"half transparent, weight 100, over transparency", {50, 50, 50, 100}, 0x0064C8, 100, true, {10, 89, 167, 61}},
  };
  for (const Case& c : cases) {
    Pixel pixel = c.before;
    CoverPixel32(pixel.data(), c.colour, c.weight, c.overTransparency);
    EXPECT_EQ(pixel, c.after) << c.what;
  }
}

TEST(GlyphBlend, BlockCoverageSumsSixteenValues) {
  uint8_t canvas[6][8] = {};
  EXPECT_EQ(BlockCoverage(&canvas[1][2], 8), 0);
  for (int y = 1; y < 5; ++y)
    for (int x = 2; x < 6; ++x) canvas[y][x] = 15;
  // One neighbour each above, below, left and right; a wrong pitch or start would add a 99.
  canvas[0][2] = canvas[5][5] = canvas[2][1] = canvas[3][6] = 99;  // just outside the block
  EXPECT_EQ(BlockCoverage(&canvas[1][2], 8), 240);
  canvas[4][5] = 0;
  EXPECT_EQ(BlockCoverage(&canvas[1][2], 8), 225);
  for (auto& row : canvas)
    for (auto& v : row) v = 255;
  EXPECT_EQ(BlockCoverage(&canvas[0][0], 8), 255);  // never past a weight
  // Rows may run upwards in memory, as in a bottom-up canvas.
  uint8_t up[4][4] = {{1, 1, 1, 1}, {2, 2, 2, 2}, {3, 3, 3, 3}, {4, 4, 4, 4}};
  // Starts at the last row and steps back: 4·(4 + 3 + 2 + 1) = 40.
  EXPECT_EQ(BlockCoverage(&up[3][0], -4), 40);
}

}  // namespace
