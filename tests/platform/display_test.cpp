/*
 * Checks how Display picks a mode, moves between windowed and full screen, and recovers when a
 * device call fails. The host layer is told beforehand which modes exist and which calls are to
 * fail; Init or SwitchMode then runs, and the window, the surfaces and the message boxes are
 * compared with what must be left. Two helpers hold the full description of a good windowed and a
 * good full-screen state, so a recovery is measured by the same rules as a normal switch. Modes,
 * faults and boxes live in the host and outlast a single Display, which is why they are reset or
 * drained between cases.
 */
#include "dxdraw/display.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/message_box.h"
#include "host/window.h"
#include "host/window_events.h"
#include "tests/support/message_log.h"
#include "tests/support/two_monitors.h"

namespace {

namespace result = host::display_result;

// The style the test window starts with and must regain after full screen.
constexpr uint32_t kWindowed = host::style::kVisible | host::style::kCaption;

// Takes the boxes away as it reads them, so a second call sees only what was shown in between.
std::vector<std::string> BoxTexts() {
  std::vector<std::string> texts;
  for (const host::ShownMessageBox& box : host::TakeShownMessageBoxes()) texts.push_back(box.caption + ": " + box.text);
  return texts;
}

class DisplayTest : public testing::Test {
 protected:
  void SetUp() override {
    window_ = CreateLoggingWindow("display");  // 800 x 600 at (100, 50), a caption
    host::TakeShownMessageBoxes();
  }
  // Faults and the mode list belong to the host and not to the fixture, so they would otherwise
  // reach the next test.
  void TearDown() override {
    host::ResetDisplayFaults();
    host::SetDisplayModes({});
    host::DestroyWindow(window_);
  }

  // Windowed and usable: its own place and style, the windowed surfaces on a device.
  void ExpectWindowedAndUsable(const Display& display, const char* what) {
    EXPECT_TRUE(display.IsWindowed()) << what;
    EXPECT_FALSE(host::IsFullScreen(window_)) << what;
    EXPECT_EQ(host::GetWindowStyle(window_), kWindowed) << what;
    const host::Rect place = host::GetWindowRect(window_);
    EXPECT_EQ(place.left, 100) << what;
    EXPECT_EQ(place.top, 50) << what;
    // A failed ASSERT leaves this helper but not the test that called it; here it keeps the lines
    // below from using a null pointer.
    ASSERT_NE(display.DirectDraw(), nullptr) << what;
    ASSERT_NE(display.BackSurface(), nullptr) << what;
    EXPECT_EQ(display.BackSurface()->Width(), 800) << what;
    ASSERT_NE(display.Clipper(), nullptr) << what;
    EXPECT_EQ(display.Clipper()->Window(), window_) << what;
    EXPECT_EQ(display.PrimarySurface()->Clipper(), display.Clipper()) << what;
  }

  // The back surface must be the very one attached to the primary; a separate surface of the right
  // size would fail the last check.
  void ExpectFullScreen(const Display& display, const char* what) {
    EXPECT_FALSE(display.IsWindowed()) << what;
    EXPECT_TRUE(host::IsFullScreen(window_)) << what;
    EXPECT_EQ(host::GetWindowStyle(window_), host::style::kPopup | host::style::kVisible) << what;
    ASSERT_NE(display.BackSurface(), nullptr) << what;
    host::DisplaySurface* attached = nullptr;
    ASSERT_EQ(display.PrimarySurface()->GetAttachedBackBuffer(&attached), 0u) << what;
    EXPECT_EQ(display.BackSurface(), attached) << what;
  }

  host::WindowHandle window_ = nullptr;
};

TEST_F(DisplayTest, TheModeSearchFallsBackInDepthThenRateAndBoxesOnlyInFullScreen) {
  const std::vector<host::DisplayMode> both{{800, 600, 16, 60}, {800, 600, 32, 60}};
  const std::vector<host::DisplayMode> other_size{{640, 480, 16, 60}};
  const std::vector<host::DisplayMode> eight_bits{{800, 600, 8, 60}};
  const std::string refresh = "DirectDraw 初期化: リフレッシュレートをデフォルトに変更します。";
  // The number tells the reason: 4 when the size does not exist, and 1, 2 or 3 when 16, 32 or 24
  // bits were asked and no depth fits.
  const auto windowed = [](int n) { return "DirectDraw 初期化: ウィンドウモードに変更します(" + std::to_string(n) + ")。"; };
  // The reached fields are what CurrentMode must report afterwards, and they need not name a
  // listed mode: with only 8 bits on offer, asking for 32 ends at 16. An empty boxes list demands
  // that no box was shown.
  struct Case {
    std::vector<host::DisplayMode> modes;
    int depth;
    int rate;
    int full;
    int depth_reached;
    int rate_reached;
    bool full_reached;
    std::vector<std::string> boxes;
    const char* what;
  } const cases[] = {
      {both, 24, 0, 1, 32, 0, true, {}, "24 where only 16 and 32 exist: 32, no box"},
      {both, 16, 60, 1, 16, 60, true, {}, "the mode as asked"},
      {both, 32, 75, 1, 32, 0, true, {refresh}, "a rate the mode lacks: the one box, the default rate"},
      {both, 32, 75, 0, 32, 0, false, {}, "the same windowed: no box"},
      {{{800, 600, 16, 60}}, 24, 75, 1, 16, 0, true, {refresh}, "the depth falls back first, then the rate"},
      {other_size, 24, 0, 1, 24, 0, false, {windowed(4)}, "no such size: windowed"},
      {other_size, 24, 75, 0, 24, 75, false, {}, "windowed asked: never a box"},
      {eight_bits, 16, 0, 1, 24, 0, false, {windowed(1)}, "16 asked, no depth fits"},
      {eight_bits, 32, 0, 1, 16, 0, false, {windowed(2)}, "32 asked"},
      {eight_bits, 24, 0, 1, 16, 0, false, {windowed(3)}, "24 asked"},
      {eight_bits, 24, 0, 0, 16, 0, false, {}, "windowed, no depth fits: no box either"},
  };
  for (const Case& c : cases) {
    host::SetDisplayModes(c.modes);
    // Destroyed at the end of each round, so no case goes on with the mode an earlier one reached.
    Display display;
    // Falling back is no failure: Init answers 0 even where full screen was asked and the window
    // stays windowed.
    ASSERT_EQ(display.Init(window_, 800, 600, c.depth, c.full, nullptr, c.rate), 0u) << c.what;
    EXPECT_EQ(display.CurrentMode().depth, c.depth_reached) << c.what;
    EXPECT_EQ(display.CurrentMode().refresh_rate, c.rate_reached) << c.what;
    EXPECT_EQ(!display.IsWindowed(), c.full_reached) << c.what;
    EXPECT_EQ(host::IsFullScreen(window_), c.full_reached) << c.what;
    EXPECT_EQ(BoxTexts(), c.boxes) << c.what;
  }
}

TEST_F(DisplayTest, FindModeTellsWhatOfTheModeExists) {
  host::SetDisplayModes({{800, 600, 16, 60}, {800, 600, 32, 75}, {1024, 768, 32, 60}});
  Display display;
  ASSERT_EQ(display.Init(window_, 800, 600, 32, 0, nullptr, 0), 0u);
  // The answer is 0 for a match, 1 when the rate is missing, 2 when the depth is and 3 when the
  // size is; rate 0 accepts any. 800 x 600 x 32 at 60 gives 1, because the rate 60 in the list
  // belongs to 16 bits or to another size.
  struct Case {
    int width, height, depth, rate, found;
  } const cases[] = {
      {800, 600, 32, 0, 0}, {800, 600, 32, 75, 0}, {800, 600, 32, 60, 1},
      {800, 600, 24, 0, 2}, {800, 600, 24, 60, 2}, {640, 480, 16, 0, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(display.FindMode(c.width, c.height, c.depth, c.rate), c.found)
        << c.width << "x" << c.height << "x" << c.depth << "@" << c.rate;
}

TEST_F(DisplayTest, SwitchingGoesFullScreenAndBackToTheWindowsOwnPlaceAndStyle) {
  Display display;
  ASSERT_EQ(display.Init(window_, 800, 600, 24, 0, nullptr, 0), 0u);
  ExpectWindowedAndUsable(display, "started windowed");
  display.Clear(0x123456);
  EXPECT_EQ(display.BackSurface()->LastFill(), 0x123456u);
  EXPECT_EQ(display.WindowCopy(), 1);

  // Twice, to show that the place and style kept for the way back survive a full round.
  for (int round = 0; round < 2; ++round) {
    display.SwitchMode(1);
    ExpectFullScreen(display, "switched to full screen");
    // 24 bits were asked; 32 is the depth the mode search settled on.
    EXPECT_EQ(display.BackSurface()->BitCount(), 32);
    display.SwitchMode(1);
    EXPECT_FALSE(display.IsWindowed()) << "already full screen: nothing";
    display.SwitchMode(0);
    ExpectWindowedAndUsable(display, "and back");
  }
  EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(DisplayTest, AFailedSwitchToFullScreenEndsWindowedAndUsable) {
  struct Case {
    host::DisplayCall call;
    std::string box;
    const char* what;
  } const cases[] = {
      {host::DisplayCall::SetMode, "フルスクリーンに設定できませんでした。", "the mode cannot be set"},
      {host::DisplayCall::ExclusiveLevel, "SetCooperativeLevel FAILED", "the failure released the device"},
      {host::DisplayCall::BackBuffer, "GetAttachedSurface FAILED", "so did this one"},
  };
  for (const Case& c : cases) {
    Display display;
    ASSERT_EQ(display.Init(window_, 800, 600, 24, 0, nullptr, 0), 0u);
    // Set after Init, so that the windowed start succeeds and the fault meets the switch.
    host::FailDisplayCall(c.call, result::kFailed);
    display.SwitchMode(1);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"DirectDraw Initialize: " + c.box}) << c.what;
    ExpectWindowedAndUsable(display, c.what);
    host::ResetDisplayFaults();
    // Once the fault is gone the same Display must reach full screen with no second Init.
    display.SwitchMode(1);
    ExpectFullScreen(display, c.what);
    display.SwitchMode(0);
  }
}

TEST_F(DisplayTest, WithoutADeviceTheWindowStaysWindowedAndTheNextSwitchMakesOne) {
  Display display;
  ASSERT_EQ(display.Init(window_, 800, 600, 24, 1, nullptr, 0), 0u);
  ExpectFullScreen(display, "started full screen");
  // Neither full screen nor the windowed surfaces: everything is released on the way back.
  host::FailDisplayCall(host::DisplayCall::PrimarySurface, result::kFailed);
  display.SwitchMode(0);
  EXPECT_TRUE(display.IsWindowed());
  EXPECT_FALSE(host::IsFullScreen(window_));
  EXPECT_EQ(host::GetWindowStyle(window_), kWindowed);
  EXPECT_EQ(display.DirectDraw(), nullptr);
  EXPECT_EQ(display.BackSurface(), nullptr);
  // With no surfaces left both calls must still return, and a missing primary does not count as
  // lost.
  display.Clear(0);
  EXPECT_FALSE(display.IsPrimaryLost());

  // Nor can a device be made: the switch stays windowed.
  host::FailDisplayCall(host::DisplayCall::Create, result::kFailed);
  display.SwitchMode(1);
  EXPECT_TRUE(display.IsWindowed());
  EXPECT_EQ(host::GetWindowStyle(window_), kWindowed);

  host::ResetDisplayFaults();
  display.SwitchMode(1);
  ExpectFullScreen(display, "a device again");
  display.SwitchMode(0);
  ExpectWindowedAndUsable(display, "and back");
  // Empties the boxes the failures left; their texts are not checked here.
  BoxTexts();
}

TEST_F(DisplayTest, AFailedInitShowsWhyReleasesEverythingAndPutsTheWindowBack) {
  struct Case {
    host::DisplayCall call;
    int full;
    std::string box;
  } const cases[] = {
      {host::DisplayCall::Create, 0, "DirectX 7 がインストールされていません。"},
      {host::DisplayCall::NormalLevel, 0, "SetCooperativeLevel FAILED"},
      {host::DisplayCall::PrimarySurface, 0, "CreateSurface FAILED"},
      {host::DisplayCall::OffscreenSurface, 0, "CreateSurface2 FAILED"},
      {host::DisplayCall::Clipper, 0, "CreateClipper FAILED"},
      {host::DisplayCall::SetMode, 1, "フルスクリーンに設定できませんでした。"},
      {host::DisplayCall::PrimarySurface, 1, "CreateSurface FAILED"},
  };
  for (const Case& c : cases) {
    // Init must hand this code back unchanged. Unlike SwitchMode, it does not fall back to
    // windowed surfaces when a call fails, even if it was only the full-screen mode that was
    // refused.
    host::FailDisplayCall(c.call, 0x80001234);
    Display display;
    EXPECT_EQ(display.Init(window_, 800, 600, 24, c.full, nullptr, 0), 0x80001234u) << c.box;
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"DirectDraw Initialize: " + c.box});
    EXPECT_EQ(display.DirectDraw(), nullptr) << c.box;
    EXPECT_EQ(display.BackSurface(), nullptr) << c.box;
    EXPECT_FALSE(host::IsFullScreen(window_)) << c.box;
    EXPECT_EQ(host::GetWindowStyle(window_), kWindowed) << c.box;
    EXPECT_EQ(host::GetWindowRect(window_).left, 100) << c.box;
    // Cleared inside the loop, or the next case would start with this fault as well.
    host::ResetDisplayFaults();
  }
}

// Choose is a plain function and captures nothing, so the test hands it the answer and reads back
// the device count through these two.
int answer = 0;
int devices_seen = 0;
int Choose(const DeviceList* list) {
  devices_seen = list->count;
  return answer;
}

TEST_F(DisplayTest, TheChosenDeviceTakesFullScreenOnItsMonitorAndAnyOtherAnswerThePrimary) {
  UseTwoHeadlessMonitors();
  struct Case {
    int answer;
    // The second monitor starts at x = 1280 and is 1920 x 1080. Its height limits the scale to
    // 1.8, so 800 columns become 1440 and (1920 - 1440) / 2 = 240 stay free on the left.
    int left;
    const char* what;
  } const cases[] = {
      {1, 1280 + 240, "the second monitor"},
      {0, 0, "the primary"},
      {-1, 0, "cancelled: the first device"},
      {2, 0, "past the list"},
  };
  for (const Case& c : cases) {
    answer = c.answer;
    Display display;
    ASSERT_EQ(display.Init(window_, 800, 600, 24, 1, &Choose, 0), 0u) << c.what;
    EXPECT_EQ(devices_seen, 2);
    EXPECT_EQ(host::GetWindowRect(window_).left, c.left) << c.what;
  }
}

}  // namespace
