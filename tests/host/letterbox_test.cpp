/*
 * Checks the geometry that shows an 800 by 600 frame inside a desktop area of another size.
 * FitLetterbox picks the scale and the centred rectangle, and the resulting box is then used to
 * map points both ways and to map rectangles. Expected values are worked out in whole numbers, so
 * a rounding that drifts by one pixel fails.
 */
#include "host/letterbox.h"

#include <gtest/gtest.h>

namespace {

bool Same(const host::Rect& a, const host::Rect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(Letterbox, FitsTheFrameCentredAtTheLargestScaleThatKeepsItsShape) {
  // Two rows fix the rounding. 1367 x 768 has scale 1.28 and a shown width of 1024, leaving 343
  // columns: 171 left, 172 right. 801 x 700 gives a height of 600.75, rounded to 601, leaving 99
  // rows: 49 above, 50 below.
  struct Case {
    host::Rect area;
    host::Rect shown;
    const char* what;
  } const cases[] = {
      {{100, 50, 900, 650}, {100, 50, 900, 650}, "its own size: pixel for pixel"},
      {{0, 0, 1920, 1080}, {240, 0, 1680, 1080}, "wider: bands left and right"},
      {{0, 0, 1280, 1024}, {0, 32, 1280, 992}, "taller: bands above and below"},
      {{1920, 0, 2944, 768}, {1920, 0, 2944, 768}, "the same shape on a second monitor"},
      {{0, 0, 1367, 768}, {171, 0, 1195, 768}, "an odd band splits with the extra pixel right"},
      {{0, 0, 801, 700}, {0, 49, 801, 650}, "a scale that is not whole rounds the other side"},
  };
  for (const Case& c : cases) {
    const host::Letterbox box = host::FitLetterbox(800, 600, c.area);
    EXPECT_TRUE(Same(box.shown, c.shown)) << c.what << ": " << box.shown.left << "," << box.shown.top << ","
                                          << box.shown.right << "," << box.shown.bottom;
  }
}

TEST(Letterbox, PositionsMapBothWaysAndTheBandsLieOutside) {
  const host::Letterbox box = host::FitLetterbox(800, 600, host::Rect{0, 0, 1920, 1080});  // scale 1.8
  // Division rounds down, not towards zero: desktop x 0 is 240 left of the frame, and -240 / 1.8 =
  // -133.3 becomes -134. Rounding towards zero would put the band's last column, 239, on client
  // column 0.
  struct Case {
    host::Point desktop;
    host::Point client;
    const char* what;
  } const cases[] = {
      {{240, 0}, {0, 0}, "the frame's first pixel"},
      {{1679, 1079}, {799, 599}, "its last"},
      {{960, 540}, {400, 300}, "the centre"},
      {{239, 300}, {-1, 166}, "the left band"},
      {{0, 0}, {-134, 0}, "the desktop's corner"},
      {{1680, 300}, {800, 166}, "the right band"},
  };
  for (const Case& c : cases) {
    const host::Point client = host::DesktopToClient(box, c.desktop);
    EXPECT_EQ(client.x, c.client.x) << c.what;
    EXPECT_EQ(client.y, c.client.y) << c.what;
  }
  // Every client pixel's first desktop pixel maps back to it, and the one before it to the pixel before.
  for (int x = -5; x < 805; ++x) {
    // For negative x the remainder is negative too, so rows above the frame are covered as well.
    const host::Point desktop = host::ClientToDesktop(box, host::Point{x, x % 600});
    EXPECT_EQ(host::DesktopToClient(box, desktop).x, x);
    EXPECT_EQ(host::DesktopToClient(box, host::Point{desktop.x - 1, desktop.y}).x, x - 1);
    EXPECT_EQ(host::DesktopToClient(box, desktop).y, x % 600);
  }
}

TEST(Letterbox, ARectangleCoversEveryDesktopPixelThatShowsPartOfIt) {
  const host::Letterbox box = host::FitLetterbox(800, 600, host::Rect{0, 0, 1280, 1024});  // scale 1.6
  const host::Rect client{3, 5, 10, 9};
  // Edges round outwards: left 3 x 1.6 = 4.8 becomes 4, right is 16, top is 32 + 8 = 40, and
  // bottom 32 + 14.4 becomes 47.
  const host::Rect shown = host::ClientRectToDesktop(box, client);
  for (int y = 0; y < 60; ++y) {
    for (int x = 0; x < 30; ++x) {
      // Desktop pixel (x, y) spans client [5x/8, 5(x + 1)/8) across, the same down from the band's end: it
      // shows part of the rectangle when that meets it.
      const int row = y - 32;
      const bool meets = 5 * (x + 1) > 8 * client.left && 5 * x < 8 * client.right && 5 * (row + 1) > 8 * client.top &&
                         5 * row < 8 * client.bottom;
      const bool inside = x >= shown.left && x < shown.right && y >= shown.top && y < shown.bottom;
      EXPECT_EQ(inside, meets) << x << "," << y;
    }
  }
}

}  // namespace
