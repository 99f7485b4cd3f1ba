/*
 * Checks how a window behaves when it is scaled to fill a monitor, and how its style bits and
 * placement follow later calls. Pointer positions are reported in client coordinates, read back
 * through the screen position, and compared with the mouse message taken from the queue. The
 * window itself keeps its 800 x 600 client area throughout, whatever size it is shown at.
 */
#include <gtest/gtest.h>

#include <vector>

#include "host/window.h"
#include "host/window_backend.h"
#include "host/window_events.h"
#include "tests/support/message_log.h"
#include "tests/support/two_monitors.h"

namespace {

namespace msg = host::msg;

TEST(FullScreen, TheClientAreaStaysItsSizeAndThePointerMapsBackThroughTheScaling) {
  UseTwoHeadlessMonitors();
  const host::WindowHandle window = CreateLoggingWindow("full");
  ASSERT_TRUE(host::SetFullScreen(window, true, 1));
  EXPECT_TRUE(host::IsFullScreen(window));
  const host::Rect client = host::GetClientRect(window);
  EXPECT_EQ(client.right, 800);
  EXPECT_EQ(client.bottom, 600);
  const host::Rect placed = host::GetWindowRect(window);
  EXPECT_EQ(placed.left, 1280 + 240) << "the frame's corner on the second monitor";
  EXPECT_EQ(placed.top, 0);
  // Drops what creation and the switch to full screen queued, so that each case below finds just
  // its own message.
  TakeAll();

  struct Case {
    int x, y;              // reported, in client coordinates
    int message_x, message_y;
    const char* what;
  } const cases[] = {
      {0, 0, 0, 0, "the frame's corner"},
      {799, 599, 799, 599, "its last pixel"},
      {400, 300, 400, 300, "the centre"},
      {-10, 300, 0, 300, "over the left band: outside, its message at the nearest edge"},
      {805, 650, 799, 599, "past the right band's corner"},
  };
  // The cursor position keeps the true place, even outside the client area, while the message is
  // clamped to 0..799 and 0..599: (805, 650) reads back unchanged but is sent as (799, 599).
  for (const Case& c : cases) {
    host::ReportPointerMove(window, c.x, c.y);
    host::Point pointer;
    ASSERT_TRUE(host::GetCursorPos(&pointer));
    ASSERT_TRUE(host::ScreenToClient(window, &pointer));
    EXPECT_EQ(pointer.x, c.x) << c.what;
    EXPECT_EQ(pointer.y, c.y) << c.what;
    const std::vector<host::Message> taken = TakeAll();
    ASSERT_EQ(taken.size(), 1u) << c.what;
    EXPECT_EQ(taken[0].message, msg::kMouseMove);
    EXPECT_EQ(host::LparamX(taken[0].lparam), c.message_x) << c.what;
    EXPECT_EQ(host::LparamY(taken[0].lparam), c.message_y) << c.what;
  }

  // A place given meanwhile is where the window shows once windowed again.
  ASSERT_TRUE(host::SetWindowPos(window, host::Rect{30, 40, 0, 0}, host::place::kNoSize));
  ASSERT_TRUE(host::SetFullScreen(window, false, 0));
  EXPECT_FALSE(host::IsFullScreen(window));
  const host::Rect windowed = host::GetWindowRect(window);
  EXPECT_EQ(windowed.left, 30);
  EXPECT_EQ(windowed.top, 40);
  EXPECT_EQ(windowed.right, 830) << "no size asked: the size stays";
  host::ReportPointerMove(window, -10, 300);
  host::Point pointer;
  ASSERT_TRUE(host::GetCursorPos(&pointer));
  // The client area starts at 30, so -10 is 20 on the screen, with no scaling.
  EXPECT_EQ(pointer.x, 20) << "windowed, pixel for pixel";
  ASSERT_TRUE(host::ScreenToClient(window, &pointer));
  EXPECT_EQ(pointer.x, -10);
  host::DestroyWindow(window);
}

TEST(FullScreen, AMonitorThatIsNotThereIsThePrimary) {
  UseTwoHeadlessMonitors();
  const host::WindowHandle window = CreateLoggingWindow("nowhere");
  ASSERT_TRUE(host::SetFullScreen(window, true, 7));
  // 800 x 600 grows by 1.6 to 1280 x 960, leaving (1024 - 960) / 2 = 32 rows above it.
  EXPECT_EQ(host::GetWindowRect(window).top, 32) << "letterboxed on the primary's 1280 x 1024";
  EXPECT_FALSE(host::SetFullScreen(nullptr, true, 0));
  host::DestroyWindow(window);
}

TEST(WindowStyles, TheVisibleBitFollowsTheWindowWhateverIsSet) {
  const host::WindowHandle window = CreateLoggingWindow("styles");
  ASSERT_TRUE(host::SetWindowStyles(window, host::style::kPopup, 0x8));
  // The visible bit was not passed, yet it is there because the window is showing. Below, the bit
  // is passed for a hidden window and dropped: only showing and hiding change it.
  EXPECT_EQ(host::GetWindowStyle(window), host::style::kPopup | host::style::kVisible);
  EXPECT_EQ(host::GetWindowExStyle(window), 0x8u);
  host::ShowWindow(window, false);
  ASSERT_TRUE(host::SetWindowStyles(window, host::style::kCaption | host::style::kVisible, 0));
  EXPECT_EQ(host::GetWindowStyle(window), host::style::kCaption);
  // kNoMove ignores the corner at 0, 0, and kShow makes the hidden window visible again.
  EXPECT_TRUE(host::SetWindowPos(window, host::Rect{0, 0, 640, 480}, host::place::kNoMove | host::place::kShow));
  EXPECT_TRUE(host::IsWindowVisible(window));
  const host::Rect client = host::GetClientRect(window);
  // The full width asked for goes to the client area, although the window now has the caption
  // style.
  EXPECT_EQ(client.right, 640);
  EXPECT_EQ(host::GetWindowRect(window).left, 100) << "kNoMove keeps the corner";
  host::DestroyWindow(window);
}

}  // namespace
