/*
 * Checks colour conversion, filling and scrolling on views over pixel memory that belongs to a
 * test surface. Fills and scrolls run on top-down and bottom-up surfaces and must give the same
 * picture for both. After each, the surface is asked whether its surrounding frame is intact,
 * which catches a write past the edge that the pixel comparison would miss.
 */
#include "host/pixel_view.h"

#include <gtest/gtest.h>

#include "tests/graphics/pixel_surface.h"

namespace {

template <class Pixel>
host::PixelView ViewOf(PixelSurface<Pixel>& surface, int bitCount, const uint32_t* colours = nullptr, int count = 0) {
  // The view points into the surface and at the colour table without copying either, so both must
  // outlive it.
  return host::PixelView{reinterpret_cast<uint8_t*>(surface.Origin()), surface.Pitch(), surface.width(),
                         surface.height(), bitCount, colours, count};
}

TEST(PixelView, ColoursAsEachDepthStoresThem) {
  uint32_t greys[256];
  for (uint32_t i = 0; i < 256; ++i) greys[i] = i * 0x010101;
  const uint32_t two[] = {0x0000FF /* blue */, 0xFF0000 /* red */};
  PixelSurface<uint8_t> s8(1, 1, false, 0);
  PixelSurface<uint16_t> s16(1, 1, false, 0);
  PixelSurface<uint32_t> s32(1, 1, false, 0);
  const host::PixelView grey = ViewOf(s8, 8, greys, 256);
  // In 16 bits each channel keeps its upper five bits: 0x08 gives 1 in the red field (0x0400),
  // 0x10 gives 2 in the green (0x0040) and 0xF8 gives 31. In 8 bits the value is the index of the
  // nearest table entry: 250, 0, 10 lies closest to red, entry 1.
  struct Case {
    host::PixelView view;
    uint32_t colour;
    uint32_t value;
  } const cases[] = {
      {grey, host::MakeColourRef(15, 15, 15), 15},
      {grey, host::MakeColourRef(200, 100, 0), 100},  // the nearest grey
      {ViewOf(s8, 8, two, 2), host::MakeColourRef(250, 0, 10), 1},
      {ViewOf(s16, 16), host::MakeColourRef(0xFF, 0xFF, 0xFF), 0x7FFF},  // bit 15 stays clear
      {ViewOf(s16, 16), host::MakeColourRef(0x08, 0x10, 0xF8), 0x0400 | 0x0040 | 0x1F},
      {ViewOf(s32, 32), host::MakeColourRef(0x12, 0x34, 0x56), 0x00123456},  // memory B, G, R, 0
  };
  for (const Case& c : cases) EXPECT_EQ(host::PixelValueOf(c.view, c.colour), c.value) << std::hex << c.colour;

  EXPECT_FALSE(ViewOf(s8, 8).Drawable());  // 8 bits without a colour table
  EXPECT_FALSE(ViewOf(s32, 24).Drawable());
  host::PixelView empty = ViewOf(s32, 32);
  // A view without any columns cannot be drawn on, even at a supported depth.
  empty.width = 0;
  EXPECT_FALSE(empty.Drawable());
}

TEST(PixelView, FillsClipToTheView) {
  for (bool bottom_up : {false, true}) {
    PixelSurface<uint32_t> surface(4, 3, bottom_up, 0xCAFE);
    surface.FillWith([] { return 0u; });
    const host::PixelView view = ViewOf(surface, 32);
    // Clipped to the 4 x 3 view this is {0, 2, 2, 3}: the first two pixels of the last row.
    ASSERT_TRUE(host::FillPixels(view, host::Rect{-5, 2, 2, 9}, host::MakeColourRef(1, 2, 3)));
    EXPECT_TRUE(surface.FrameIntact());
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 4; ++x) EXPECT_EQ(surface.At(x, y), y == 2 && x < 2 ? 0x010203u : 0u) << x << "," << y;
  }
}

// A 4 × 5 surface whose pixel (x, y) holds 10 × y + x + 1.
PixelSurface<uint16_t> Numbered(bool bottomUp) {
  PixelSurface<uint16_t> surface(4, 5, bottomUp, 0xEEEE);
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 4; ++x) surface.At(x, y) = static_cast<uint16_t>(10 * y + x + 1);
  return surface;
}

TEST(PixelView, ScrollsInsideTheRectangleAndTheClip) {
  // Pixels that nothing moves onto keep their old value. The scroll rectangle limits what is
  // moved, while the clip limits where it lands: in the row that moves left, column 2 lands in
  // column 1, outside the scroll rectangle.
  struct Case {
    const char* what;
    int dx, dy;
    host::Rect scroll, clip;
    uint16_t expected[5][4];
  } const cases[] = {
      {"one line up, the last line left as it was", 0, -1, {0, 0, 4, 5}, {0, 0, 4, 5},
       {{11, 12, 13, 14}, {21, 22, 23, 24}, {31, 32, 33, 34}, {41, 42, 43, 44}, {41, 42, 43, 44}}},
      {"two lines down inside columns 1-2", 0, 2, {1, 0, 3, 5}, {1, 0, 3, 5},
       {{1, 2, 3, 4}, {11, 12, 13, 14}, {21, 2, 3, 24}, {31, 12, 13, 34}, {41, 22, 23, 44}}},
      {"the clip keeps rows 0-1 only", 0, -2, {0, 0, 4, 5}, {0, 0, 4, 2},
       {{21, 22, 23, 24}, {31, 32, 33, 34}, {21, 22, 23, 24}, {31, 32, 33, 34}, {41, 42, 43, 44}}},
      {"left by one, from a rectangle reaching past the view", -1, 0, {2, 3, 9, 9}, {-9, -9, 99, 99},
       {{1, 2, 3, 4}, {11, 12, 13, 14}, {21, 22, 23, 24}, {31, 33, 34, 34}, {41, 43, 44, 44}}},
      {"a move that leaves the view", 0, -50, {0, 0, 4, 5}, {0, 0, 4, 5},
       {{1, 2, 3, 4}, {11, 12, 13, 14}, {21, 22, 23, 24}, {31, 32, 33, 34}, {41, 42, 43, 44}}},
  };
  for (const Case& c : cases) {
    for (bool bottom_up : {false, true}) {
      // Source and target overlap, so the copying order matters. Two lines down, row 4 must
      // receive the old row 2 (22, 23); copying from the top would already have replaced that with
      // row 0.
      PixelSurface<uint16_t> surface = Numbered(bottom_up);
      // A move whose target lies wholly outside still succeeds; it just changes nothing.
      ASSERT_TRUE(host::ScrollPixels(ViewOf(surface, 16), c.dx, c.dy, c.scroll, c.clip));
      EXPECT_TRUE(surface.FrameIntact()) << c.what;
      for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(surface.At(x, y), c.expected[y][x]) << c.what << " at " << x << "," << y;
    }
  }
}

}  // namespace
