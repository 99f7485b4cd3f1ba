/*
 * Checks how part of a frame reaches a window. Present clips the asked rectangle to the frame,
 * then either hands it to the installed backend or, without one, copies it into a picture kept for
 * that window and logs it. Numbered frames store each pixel's position in its value, so a pixel
 * copied from the wrong place shows. The pictures, the log and the backend are shared state, which
 * the fixture resets around each test.
 */
#include "host/present.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "tests/graphics/rect_compare.h"
#include "tests/support/present_window.h"

namespace {

using host::Bitmap;
using host::Rect;

// A bottom-up 32-bit frame whose pixel (x, y) holds 0xTT000000 | y << 8 | x, the transparency byte set.
std::unique_ptr<Bitmap> Numbered(int width, int height, uint32_t transparency = 0xFF) {
  std::unique_ptr<Bitmap> frame = Bitmap::Create(width, height, 32);
  const host::PixelView view = frame->View();
  for (int y = 0; y < view.height; ++y)
    for (int x = 0; x < view.width; ++x) {
      const uint32_t pixel = transparency << 24 | static_cast<uint32_t>(y) << 8 | static_cast<uint32_t>(x);
      // Row gives bytes, so a column is four of them; copying avoids relying on the row's
      // alignment.
      std::memcpy(view.Row(y) + x * 4, &pixel, 4);
    }
  return frame;
}

class Presenting : public ::testing::Test {
 protected:
  Presenting() { host::ResetPresented(); }
  // Runs even when a failed assertion ends the test early, so an installed backend cannot leak
  // into the next one.
  ~Presenting() override {
    host::SetPresentBackend(nullptr);
    host::ResetPresented();
  }
};

TEST_F(Presenting, CopiesTheRectangleClippedToTheFrameAndLogsIt) {
  const std::unique_ptr<Bitmap> frame = Numbered(8, 6);
  // On the 8 x 6 frame {-3, 4, 2, 20} is cut to {0, 4, 2, 6}. Right and bottom edges are
  // exclusive, so a rectangle starting at column 8 has nothing left to show.
  struct Case {
    Rect asked;
    bool presented;
    Rect clipped;
  } const cases[] = {
      {{2, 1, 5, 3}, true, {2, 1, 5, 3}},
      {{-3, 4, 2, 20}, true, {0, 4, 2, 6}},
      {{6, 0, 100, 1}, true, {6, 0, 8, 1}},
      {{8, 0, 9, 6}, false, {}},   // right of the frame
      {{3, 3, 3, 5}, false, {}},   // empty
  };
  for (const Case& c : cases) {
    EXPECT_EQ(host::Present(PresentWindow(), *frame, c.asked), c.presented);
    // Taking the log empties it, so each row sees its own entry alone.
    const std::vector<host::PresentedRect> log = host::TakePresentedRects();
    ASSERT_EQ(log.size(), c.presented ? 1u : 0u);
    if (c.presented) {
      EXPECT_EQ(log[0].rect, c.clipped);
    }
  }

  // What the window shows: the presented parts, top-down, without the transparency byte; the rest 0.
  const host::PresentedFrame* shown = host::PresentedFrameOf(PresentWindow());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->width, 8);
  EXPECT_EQ(shown->height, 6);
  EXPECT_EQ(shown->At(2, 1), 0x0102u);
  EXPECT_EQ(shown->At(4, 2), 0x0204u);
  EXPECT_EQ(shown->At(1, 5), 0x0501u);
  EXPECT_EQ(shown->At(7, 0), 0x0007u);
  // Column 5 is the exclusive right edge of the first rectangle, so no row of the table presented
  // this pixel.
  EXPECT_EQ(shown->At(5, 1), 0u);
  EXPECT_EQ(host::PresentedFrameOf(PresentWindow(1)), nullptr);
}

TEST_F(Presenting, KeepsEachWindowsPixelsAcrossFramesOfAnySize) {
  const std::unique_ptr<Bitmap> small = Numbered(4, 4);
  const std::unique_ptr<Bitmap> large = Numbered(6, 5, 0);
  ASSERT_TRUE(host::Present(PresentWindow(), *small, Rect{0, 0, 4, 4}));
  // One pixel of the larger frame is enough to enlarge the kept picture to 6 x 5.
  ASSERT_TRUE(host::Present(PresentWindow(), *large, Rect{5, 4, 6, 5}));
  ASSERT_TRUE(host::Present(PresentWindow(1), *large, Rect{0, 0, 1, 1}));
  const host::PresentedFrame* shown = host::PresentedFrameOf(PresentWindow());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->width, 6);
  EXPECT_EQ(shown->At(3, 3), 0x0303u) << "kept when the frame grew";
  EXPECT_EQ(shown->At(5, 4), 0x0405u);
  // This column came with the larger size but was never presented.
  EXPECT_EQ(shown->At(4, 0), 0u);
  EXPECT_EQ(host::TakePresentedRects().size(), 3u);
}

TEST_F(Presenting, RefusesNoWindowAndOtherDepths) {
  const std::unique_ptr<Bitmap> frame = Numbered(4, 4);
  const std::unique_ptr<Bitmap> words = Bitmap::Create(4, 4, 16);
  EXPECT_FALSE(host::Present(nullptr, *frame, Rect{0, 0, 4, 4}));
  EXPECT_FALSE(host::Present(PresentWindow(), *words, Rect{0, 0, 4, 4}));
  EXPECT_TRUE(host::TakePresentedRects().empty());
  // A refused call must not leave an empty picture behind for the window.
  EXPECT_EQ(host::PresentedFrameOf(PresentWindow()), nullptr);
}

struct BackendCall {
  host::WindowHandle window;
  Rect rect;
  uint32_t corner;  // the pixel at the rectangle's top-left, read through the view it was given
};
// Lives as long as the program, so a test clears it before it installs the backend.
std::vector<BackendCall> backend_calls;

void RecordingBackend(host::WindowHandle window, const host::PixelView& frame, const Rect& rect) {
  uint32_t corner;
  // Read during the call, through the view, which shows that the pixels can be reached at the
  // clipped position.
  std::memcpy(&corner, frame.Row(rect.top) + rect.left * 4, 4);
  backend_calls.push_back(BackendCall{window, rect, corner});
}

TEST_F(Presenting, ADesktopBackendGetsTheClippedRectangleInstead) {
  const std::unique_ptr<Bitmap> frame = Numbered(8, 6);
  backend_calls.clear();
  host::SetPresentBackend(RecordingBackend);
  EXPECT_TRUE(host::Present(PresentWindow(2), *frame, Rect{-5, 3, 3, 9}));
  // Column 9 is past the frame's width of 8, so the backend is not called at all.
  EXPECT_FALSE(host::Present(PresentWindow(2), *frame, Rect{9, 3, 12, 9}));
  ASSERT_EQ(backend_calls.size(), 1u);
  EXPECT_EQ(backend_calls[0].window, PresentWindow(2));
  EXPECT_EQ(backend_calls[0].rect, (Rect{0, 3, 3, 6}));
  // Pixel (0, 3) with its transparency byte: the backend sees the frame's own pixels, unlike the
  // kept picture.
  EXPECT_EQ(backend_calls[0].corner, 0xFF000300u);
  EXPECT_TRUE(host::TakePresentedRects().empty()) << "headless keeps nothing meanwhile";
  EXPECT_EQ(host::PresentedFrameOf(PresentWindow(2)), nullptr);
}

}  // namespace
