// The display on the real window: GTK on an X server with openbox, presenting frames that a screenshot
// (ImageMagick's import) must show pixel for pixel, full screen and back, and real X input (xdotool) in the
// input sets. Run by tests/support/run_gui_test.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "dxdraw/display.h"
#include "dxdraw/driver_dialog.h"
#include "host/bitmap.h"
#include "host/clock.h"
#include "host/gtk/test_support.h"
#include "host/menu.h"
#include "host/message_box.h"
#include "host/present.h"
#include "host/scan_code.h"
#include "host/window.h"
#include "platform/game_window.h"
#include "platform/input.h"
#include "platform/instance_handle.h"
#include "resources/program_resources.h"
#include "tests/support/real_window.h"
#include "tests/support/temp_dir.h"

namespace {

// In milliseconds. PumpUntil uses it up in steps of 10, so a condition gets about 1000 looks
// before it counts as failed.
constexpr uint32_t kWait = 10000;  // for any one thing to happen
// The style the window must have again after full screen, compared bit for bit, so a flag left
// over from the switch fails the test.
constexpr uint32_t kStyle = 0x10CA0000;

struct Colour {
  unsigned char red, green, blue;
};

// A frame of its own: every pixel's colour from its place, and a transparency byte the window must not show.
Colour PatternAt(int x, int y) {
  // The casts keep the low eight bits, so each channel wraps at 256 on its own. At (132, 100) the
  // colour is 132 ^ 100 = 224, 432 - 256 = 176 and 1024 mod 256 = 0, far from the plain red
  // painted there later.
  return Colour{static_cast<unsigned char>(x ^ y), static_cast<unsigned char>(x + 3 * y),
                static_cast<unsigned char>(7 * x + y)};
}

// Fills rect, right and bottom edges excluded, asking for each colour by the pixel's place in the
// frame and not in rect. It writes four bytes to a pixel, so the frame must be 32 bits deep.
void Paint(host::Bitmap& frame, const host::Rect& rect, Colour (*colour)(int, int)) {
  const host::PixelView view = frame.View();
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      const Colour c = colour(x, y);
      uint8_t* pixel = view.Row(y) + x * 4;
      pixel[0] = c.blue;
      pixel[1] = c.green;
      pixel[2] = c.red;
      pixel[3] = 0x80;
    }
  }
}

// Four quarters of one colour each, which survive scaling.
Colour QuarterAt(int x, int y) {
  static const Colour quarters[4] = {{250, 10, 10}, {10, 250, 10}, {10, 10, 250}, {250, 250, 10}};
  // The right half adds 1 and the lower half adds 2: (600, 450) gives 3, the last entry.
  return quarters[(x >= 400 ? 1 : 0) + (y >= 300 ? 2 : 0)];
}

Colour Red(int, int) { return Colour{255, 0, 0}; }

// Exact, with no tolerance, so scaled pictures can be checked only where the colour around the
// point is flat.
bool Same(const unsigned char* shot, Colour c) { return shot[0] == c.red && shot[1] == c.green && shot[2] == c.blue; }

// Gives every test the game window with a windowed display, live input and a frame of 800 x 600.
// The tools that drive or photograph the window are separate processes, so the helpers keep
// dispatching messages while those run.
class RealDisplayTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartDesktop(); }

  void SetUp() override {
    SetInstanceHandle(&program_);
    menu_ = host::LoadMenu(&program_, 110);
    ASSERT_NE(menu_, nullptr);
    OpenGameWindow(window_, menu_, [this](const std::function<bool()>& condition) { return PumpUntil(condition); });
    // A fatal failure inside OpenGameWindow returns from that function only, so SetUp has to ask
    // before it goes on.
    if (HasFatalFailure()) return;
    window_.SetMenuHandle(menu_);
    // Starts windowed at the default rate with no device chooser. The window is told of the
    // display only after Init has succeeded.
    ASSERT_EQ(display_.Init(window_.Handle(), 800, 600, 24, 0, nullptr, 0), 0u);
    window_.SetDisplay(&display_);
    InputParams params;
    params.window = window_.Handle();
    ASSERT_EQ(InputInit(params), 1);
    frame_ = host::Bitmap::Create(800, -600, 32);
    ASSERT_NE(frame_, nullptr);
  }

  // display_ is declared after window_ and so destroyed before it; the window's pointer to it is
  // cleared first.
  void TearDown() override {
    window_.SetDisplay(nullptr);
    host::DestroyWindow(window_.Handle());
  }

  void PumpMessages() {
    host::Message message;
    while (host::PeekMessage(&message)) host::DispatchMessage(message);
  }

  // Handles the waiting messages, tests the condition, then waits up to 10 ms and starts over. The
  // limit counts rounds and not clock time, so waits that end early shorten it.
  template <typename Condition>
  bool PumpUntil(Condition condition) {
    for (uint32_t waited = 0; waited < kWait; waited += 10) {
      PumpMessages();
      if (condition()) return true;
      host::WaitMessage(10);
    }
    // One more look, because the condition may have come true during the last wait.
    return condition();
  }

  void PumpFor(uint32_t milliseconds) {
    const uint32_t end = host::TimeGetTime() + milliseconds;
    // The signed difference keeps working when the millisecond clock wraps: with end at 0xB8 and
    // the clock at 0xFFFFFFF8 it is -192, so the wait goes on. PumpUntil's own limit still
    // applies, so this suits waits well under kWait.
    PumpUntil([&] { return static_cast<int32_t>(host::TimeGetTime() - end) >= 0; });
  }

  // Runs a shell line beside the test instead of blocking on it, so that a tool waiting for the
  // window to react can finish. False means a timeout or an exit status other than 0.
  bool RunWhilePumping(const std::string& line) {
    ShellCommand command(line);
    if (!PumpUntil([&] { return command.Done(); })) return false;
    return command.Status() == 0;
  }

  // The window as the X server shows it, once what was presented has been drawn.
  Screenshot Shot() {
    PumpFor(200);
    Screenshot image;
    const std::string path = dir_.File("shot.ppm");
    // EXPECT and not ASSERT, since a fatal assertion cannot be used in a function that returns a
    // value; the image comes back even when the command failed.
    EXPECT_TRUE(RunWhilePumping("import -window " + XWindowId(window_.Handle()) + " -depth 8 ppm:" + path));
    EXPECT_TRUE(ReadPpm(path, &image)) << path;
    return image;
  }

  // Reads the input as the frame step does, once the X server has delivered what xdotool sent.
  void Read() {
    PumpFor(100);
    InputUpdate();
  }

  // Declared first so that it is destroyed last, after the window that uses the menu loaded from
  // it.
  const host::Module program_{ProgramResourceText()};
  host::MenuHandle menu_ = nullptr;
  GameWindow window_;
  Display display_;
  std::unique_ptr<host::Bitmap> frame_;
  TempDir dir_;
};

TEST_F(RealDisplayTest, APresentedFrameShowsPixelForPixelAndOnlyItsRectangleChanges) {
  Paint(*frame_, host::Rect{0, 0, 800, 600}, &PatternAt);
  ASSERT_TRUE(host::Present(window_.Handle(), *frame_, host::Rect{0, 0, 800, 600}));
  EXPECT_TRUE(host::TakePresentedRects().empty()) << "presented by GTK, not kept headless";
  // The screenshot takes in the menu bar, so client pixel (x, y) is found at (x, bar + y).
  const int bar = host::gtk::MenuBarHeight(window_.Handle());

  Screenshot shot = Shot();
  ASSERT_EQ(shot.width, 800);
  ASSERT_EQ(shot.height, bar + 600);
  // Counted and checked once, so a bad frame gives one failure and not up to 480000.
  int wrong = 0;
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) wrong += Same(shot.At(x, bar + y), PatternAt(x, y)) ? 0 : 1;
  EXPECT_EQ(wrong, 0) << "pixels that differ from the frame";

  // Painted wider than presented: only the presented part shows.
  Paint(*frame_, host::Rect{100, 100, 164, 132}, &Red);
  // The frame is now red up to column 163, but only columns 100 to 131 are presented, so column
  // 132 must keep the pattern on screen.
  ASSERT_TRUE(host::Present(window_.Handle(), *frame_, host::Rect{100, 100, 132, 132}));
  shot = Shot();
  EXPECT_TRUE(Same(shot.At(100, bar + 100), Colour{255, 0, 0}));
  EXPECT_TRUE(Same(shot.At(131, bar + 131), Colour{255, 0, 0}));
  EXPECT_TRUE(Same(shot.At(132, bar + 100), PatternAt(132, 100))) << "not presented";
  EXPECT_TRUE(Same(shot.At(99, bar + 99), PatternAt(99, 99)));
}

TEST_F(RealDisplayTest, FullScreenShowsTheFrameScaledAndLetterboxedAndComesBackToItsPlace) {
  const host::Rect before = host::GetWindowRect(window_.Handle());
  Paint(*frame_, host::Rect{0, 0, 800, 600}, &QuarterAt);
  ASSERT_TRUE(host::Present(window_.Handle(), *frame_, host::Rect{0, 0, 800, 600}));

  ASSERT_EQ(window_.ToggleFullScreen(), 1);
  ASSERT_FALSE(display_.IsWindowed());
  const host::Rect screen = host::DesktopRect();  // 1280 x 1024: bands above and below
  // The window manager answers in its own time, so both the state and the size are waited for
  // before the screenshot.
  ASSERT_TRUE(PumpUntil([&] {
    const host::Rect client = host::gtk::ClientAllocation(window_.Handle());
    return host::gtk::IsShownFullScreen(window_.Handle()) && client.right - client.left == screen.right &&
           client.bottom - client.top == screen.bottom;
  })) << "never full screen";
  EXPECT_EQ(host::GetMenu(window_.Handle()), nullptr) << "the menu shows only at the top of the screen";
  const Screenshot shot = Shot();
  ASSERT_EQ(shot.width, 1280);
  ASSERT_EQ(shot.height, 1024);
  // The width limits the scale to 1280 / 800 = 1.6. The picture is then 960 rows high and leaves
  // 64, split into rows 0 to 31 and 992 to 1023.
  EXPECT_TRUE(Same(shot.At(640, 10), Colour{0, 0, 0})) << "the band above";
  EXPECT_TRUE(Same(shot.At(640, 1015), Colour{0, 0, 0})) << "the band below";
  // The frame at 1.6 times from (0, 32): each quarter's centre.
  EXPECT_TRUE(Same(shot.At(320, 272), QuarterAt(200, 150)));
  EXPECT_TRUE(Same(shot.At(960, 272), QuarterAt(600, 150)));
  EXPECT_TRUE(Same(shot.At(320, 752), QuarterAt(200, 450)));
  EXPECT_TRUE(Same(shot.At(960, 752), QuarterAt(600, 450)));

  // The pointer maps back to the frame, and over a band it is outside the client area.
  host::Point pointer;
  ASSERT_TRUE(RunWhilePumping("xdotool mousemove --sync 960 752"));
  ASSERT_TRUE(host::GetCursorPos(&pointer) && host::ScreenToClient(window_.Handle(), &pointer));
  // 960 / 1.6 = 600 and (752 - 32) / 1.6 = 450.
  EXPECT_EQ(pointer.x, 600);
  EXPECT_EQ(pointer.y, 450);
  ASSERT_TRUE(RunWhilePumping("xdotool mousemove --sync 960 1015"));
  ASSERT_TRUE(host::GetCursorPos(&pointer) && host::ScreenToClient(window_.Handle(), &pointer));
  // Row 1015 maps to (1015 - 32) / 1.6, about 614, beyond the frame's last row 599.
  EXPECT_GE(pointer.y, 600);

  ASSERT_EQ(window_.ToggleFullScreen(), 1);
  ASSERT_TRUE(display_.IsWindowed());
  EXPECT_TRUE(PumpUntil([&] {
    const host::Rect client = host::gtk::ClientAllocation(window_.Handle());
    const host::Rect place = host::GetWindowRect(window_.Handle());
    return !host::gtk::IsShownFullScreen(window_.Handle()) && client.right - client.left == 800 &&
           client.bottom - client.top == 600 && place.left == before.left && place.top == before.top;
  })) << "windowed again at " << host::GetWindowRect(window_.Handle()).left << ","
      << host::GetWindowRect(window_.Handle()).top << ", before at " << before.left << "," << before.top;
  EXPECT_EQ(host::GetWindowStyle(window_.Handle()), kStyle);
  EXPECT_NE(host::GetMenu(window_.Handle()), nullptr);
  // The test has presented nothing since the first toggle, so the window must show the earlier
  // frame without being handed it again.
  const Screenshot back = Shot();
  const int bar = host::gtk::MenuBarHeight(window_.Handle());
  ASSERT_EQ(back.height, bar + 600);
  EXPECT_TRUE(Same(back.At(0, bar), QuarterAt(0, 0))) << "the last frame, pixel for pixel";
  EXPECT_TRUE(Same(back.At(799, bar + 599), QuarterAt(799, 599)));
}

TEST_F(RealDisplayTest, RealKeysAndButtonsReachTheInputSets) {
  // Up and KP_Up, Return and KP_Enter do similar work from different places, so the list shows
  // that their codes are told apart.
  struct Key {
    const char* name;
    int code;
  } const keys[] = {
      {"Up", host::scan::kUp},         {"KP_Up", host::scan::kNumpad8}, {"Return", host::scan::kReturn},
      {"KP_Enter", host::scan::kNumpadEnter}, {"Control_R", host::scan::kRightControl}, {"Shift_L", host::scan::kLeftShift},
      {"Escape", host::scan::kEscape}, {"F12", host::scan::kF12},
  };
  std::string names;
  // All names go on one command line, so the eight keys are held down together.
  for (const Key& key : keys) names += std::string(" ") + key.name;
  ASSERT_TRUE(RunWhilePumping("xdotool keydown" + names));
  Read();
  for (const Key& key : keys) {
    EXPECT_EQ(InputIsDown(key.code), 1) << key.name;
    EXPECT_EQ(InputIsPressed(key.code), 1) << key.name;
  }
  EXPECT_EQ(InputIsDown(host::scan::kLeft), 0);
  ASSERT_TRUE(RunWhilePumping("xdotool keyup" + names));
  Read();
  for (const Key& key : keys) {
    EXPECT_EQ(InputIsDown(key.code), 0) << key.name;
    EXPECT_EQ(InputIsReleased(key.code), 1) << key.name;
  }

  const host::Rect place = host::GetWindowRect(window_.Handle());
  const std::string centre = std::to_string((place.left + place.right) / 2) + " " + std::to_string((place.top + place.bottom) / 2);
  // X numbers the buttons 1 left, 2 middle and 3 right, and reports the wheel turning up as a
  // click of button 4.
  ASSERT_TRUE(RunWhilePumping("xdotool mousemove --sync " + centre + " mousedown 1 mousedown 2"));
  Read();
  EXPECT_EQ(InputIsDown(kInputMouseLeft), 1);
  EXPECT_EQ(InputIsDown(kInputMouseMiddle), 1);
  EXPECT_EQ(InputIsDown(kInputMouseRight), 0);
  ASSERT_TRUE(RunWhilePumping("xdotool mouseup 1 mouseup 2 click 4"));
  Read();
  EXPECT_EQ(InputIsReleased(kInputMouseLeft), 1);
  EXPECT_EQ(InputIsReleased(kInputMouseMiddle), 1);
  InputMouse mouse;
  InputGetMouse(&mouse);
  EXPECT_EQ(mouse.wheel, 120) << "a notch away from the player";
}

TEST_F(RealDisplayTest, Dialog102AnswersWhatThePlayerChose) {
  DeviceRecord records[3];
  for (int i = 0; i < 3; ++i) records[i].description[0] = static_cast<char>('a' + i);
  const DeviceList list{3, records};
  // Started first, because ShowDriverDialog returns only once the dialog is answered. The search
  // waits for a window with exactly this title; Down then moves from the first entry to the second
  // and Return accepts it, hence the answer 1.
  ShellCommand player(
      u8"sh -c \"xdotool search --sync --name '^ドライバの選択$' windowactivate --sync %1 && xdotool key Down Return\"");
  EXPECT_EQ(ShowDriverDialog(&list), 1);
  EXPECT_TRUE(host::TakeShownMessageBoxes().empty());
}

}  // namespace
