/*
 * Drives the input module with simulated devices and a clock that the tests move. A test reports
 * keys, buttons or movement to the host; nothing of this shows in the module's answers until Frame
 * advances the clock and calls InputUpdate, which takes one reading. The pressed and released sets
 * compare that reading with the one before, while the repeat set also depends on the time passed.
 * The last test needs no window: it makes the devices fail and looks at the message box.
 */
#include "platform/input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/clock.h"
#include "host/input_device.h"
#include "host/key.h"
#include "host/message_box.h"
#include "host/scan_code.h"
#include "host/window_events.h"
#include "tests/support/message_log.h"

namespace {

constexpr int kUp = host::scan::kUp;

class Input : public testing::Test {
 protected:
  // Activation is reported before InputInit because an inactive application reads neither keyboard
  // nor mouse, as the mouse test below shows; the tests would then find every key up.
  void SetUp() override {
    window_ = CreateLoggingWindow("input");
    host::ReportApplicationActivation(true);
    ASSERT_EQ(InputInit(InputParams{}), 1);
  }
  void TearDown() override { host::DestroyWindow(window_); }

  void Key(int scan, bool down) {
    host::ReportKey(window_, host::KeyReport{0, static_cast<uint32_t>(scan), 0, 0, down});
  }
  // One frame: the clock moves on, the input is read.
  void Frame(uint32_t milliseconds) {
    clock_.Advance(milliseconds);
    InputUpdate();
  }
  // Packs three answers into one string, so a failure shows the whole state of a code: "dp-" is
  // down and newly pressed, "--r" just released.
  std::string Sets(int code) {
    return std::string(InputIsDown(code) ? "d" : "-") + (InputIsPressed(code) ? "p" : "-") +
           (InputIsReleased(code) ? "r" : "-");
  }

  // A member, so it exists before SetUp calls InputInit and lasts until after TearDown.
  host::VirtualClock clock_{1000};
  host::WindowHandle window_ = nullptr;
};

// The repeat counts steps of 1/60 s, about 16.7 ms, with at most one step a frame. At 17 ms each
// frame makes a step, so the fires at steps 1, 17, 21 and 25 are frames of the same number. At 5
// ms the first step comes when 20 ms have passed, in frame 4.
TEST_F(Input, AHeldKeyRepeatsAtItsFirstStepSixteenStepsLaterThenEveryFourthWhateverTheFrameRate) {
  struct Case {
    uint32_t frame_ms;
    int frames;
    std::vector<int> fires;  // the frames, from 1, whose repeat set holds the key
    const char* what;
  } const cases[] = {
      {17, 20, {1, 17}, "a step a frame, held 20 steps"},
      {17, 25, {1, 17, 21, 25}, "held 25 steps"},
      {5, 12, {4}, "frames faster than the tick: a step in every fourth, the first fire in one frame only"},
      {100, 17, {1, 17}, "frames slower than the tick: still one step a frame"},
  };
  for (const Case& c : cases) {
    InputReset();
    Key(kUp, true);
    std::vector<int> fires;
    for (int frame = 1; frame <= c.frames; ++frame) {
      Frame(c.frame_ms);
      if (InputIsRepeat(kUp)) fires.push_back(frame);
    }
    EXPECT_EQ(fires, c.fires) << c.what;
    Key(kUp, false);
    Frame(c.frame_ms);
    // Two of the cases end on a frame that fires (25 and 17), so this also shows that the repeat
    // does not outlast the key.
    EXPECT_FALSE(InputIsRepeat(kUp)) << c.what;
  }
}

TEST_F(Input, PressedAndReleasedTellTheChangeSinceTheReadingBefore) {
  Frame(17);
  Key(host::scan::kF12, true);
  Key(host::scan::kF12, false);
  Frame(17);
  EXPECT_EQ(Sets(host::scan::kF12), "---") << "pressed and let go between two readings: never seen";

  Key(host::scan::kReturn, true);
  Frame(17);
  EXPECT_EQ(Sets(host::scan::kReturn), "dp-");
  Frame(17);
  EXPECT_EQ(Sets(host::scan::kReturn), "d--");
  Key(host::scan::kReturn, false);
  Frame(17);
  EXPECT_EQ(Sets(host::scan::kReturn), "--r");
  Frame(17);
  EXPECT_EQ(Sets(host::scan::kReturn), "---");
}

TEST_F(Input, MouseButtonsAreCodes256To258AndTheMovementStaysWhileTheMouseCannotBeRead) {
  // Button 2 is the middle one and 0 the left; button 1 is not reported, so the right one must
  // stay up.
  host::ReportMouseButton(2, true);
  host::ReportMouseButton(0, true);
  host::ReportMouseMotion(4, -2);
  host::ReportMouseWheel(120);
  Key(host::scan::kLeftShift, true);
  Frame(17);
  EXPECT_EQ(Sets(kInputMouseMiddle), "dp-");
  EXPECT_EQ(Sets(kInputMouseLeft), "dp-");
  EXPECT_EQ(Sets(kInputMouseRight), "---");
  InputMouse mouse;
  InputGetMouse(&mouse);
  EXPECT_EQ(mouse.x, 4);
  EXPECT_EQ(mouse.y, -2);
  EXPECT_EQ(mouse.wheel, 120);

  // Inactive, neither device reads: everything is up, and the movement is the last one read.
  host::ReportApplicationActivation(false);
  Frame(17);
  // No release was reported for the button or the shift key: losing activation alone lets them go.
  EXPECT_EQ(Sets(kInputMouseMiddle), "--r");
  EXPECT_EQ(Sets(host::scan::kLeftShift), "--r");
  InputGetMouse(&mouse);
  EXPECT_EQ(mouse.wheel, 120);

  host::ReportApplicationActivation(true);
  Frame(17);
  InputGetMouse(&mouse);
  EXPECT_EQ(mouse.wheel, 0) << "read again: no movement since";
}

TEST_F(Input, CodesOutsideTheSetsAreNeverSet) {
  for (int scan = 1; scan < 256; ++scan) Key(scan, true);
  // Button 3 would land on 256 + 3 = 259, the first code past the mouse buttons, which must stay
  // clear below.
  for (int button = 0; button < 4; ++button) host::ReportMouseButton(button, true);
  Frame(17);
  // Shows that the reports arrived; without it the zeros below could come from an input that read
  // nothing.
  EXPECT_EQ(InputIsDown(255), 1);
  for (const int code : {-1, 259, 263, 264, 100000}) {
    EXPECT_EQ(InputIsDown(code) | InputIsPressed(code) | InputIsRepeat(code), 0) << code;
  }
}

TEST(InputInit, AFailureShowsWhyAndAnswersZero) {
  struct Case {
    uint32_t result;
    const char* text;
  } const cases[] = {
      {0x8007000E, "メモリ不足です。"},
      {0x80070057, "パラメータが不正です。"},
      {0x8007047E, "DirectInput のバージョンが古い可能性があります。"},
      {0x80070481, "DirectInput はベータバージョンです。"},
      {0x80004005, "エラーコード：80004005"},
  };
  for (const Case& c : cases) {
    host::FailInputDevices(c.result);
    EXPECT_EQ(InputInit(InputParams{}), 0) << c.text;
    const std::vector<host::ShownMessageBox> boxes = host::TakeShownMessageBoxes();
    // One box on every pass means that taking the boxes also empties the list. The last case has
    // no text of its own and shows its code in hexadecimal.
    ASSERT_EQ(boxes.size(), 1u) << c.text;
    EXPECT_EQ(boxes[0].caption, "DirectInput Initialize");
    EXPECT_EQ(boxes[0].text, c.text);
  }
  EXPECT_FLOAT_EQ(InputParams{}.tick, 1.0f / 60.0f);
}

}  // namespace
