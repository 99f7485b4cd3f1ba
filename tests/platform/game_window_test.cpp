/*
 * Drives GameWindow through the host's message queue and watches what it asks of a fake display
 * and a fake screen. A test reports an expose, a pointer move or an activation, DispatchAll
 * delivers it, and the fakes' counters and lists show the reaction; toggling full screen is called
 * directly. One window serves all the cases of a test, so each round first sets the state it
 * starts from and clears the records it will check.
 */
#include "platform/game_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "host/window_events.h"
#include "platform/window_class.h"
#include "tests/support/message_log.h"

namespace {

namespace msg = host::msg;

// Keeps its state in open fields that the tests set beforehand and read afterwards. Restoring
// clears lost, as a successful restore would, and counts the call, so a needless second restore
// shows up.
class FakeDisplay : public WindowDisplay {
 public:
  bool IsWindowed() const override { return windowed; }
  bool IsPrimaryLost() const override { return lost; }
  void RestorePrimary() override {
    ++restores;
    lost = false;
  }
  void SwitchMode(int full_screen) override {
    switches.push_back(full_screen);
    // With switch_fails set, a request for full screen ends windowed, the state in which Display
    // itself is left after a failed switch.
    windowed = full_screen == 0 || switch_fails;
  }
  host::WindowHandle DisplayWindow() const override { return window; }

  bool windowed = true;
  bool lost = false;
  bool switch_fails = false;
  int restores = 0;
  std::vector<int> switches;
  host::WindowHandle window = nullptr;
};

class FakeScreen : public WindowScreen {
 public:
  void PaintNow(const RECT& rect, host::WindowHandle window) override {
    painted.push_back(rect);
    windows.push_back(window);
  }
  std::vector<RECT> painted;
  std::vector<host::WindowHandle> windows;
};

const host::Module& Resources() {
  // Static, so that the module outlives the menus that the fixtures load from it.
  static const host::Module module(u8"menu 1 {\n  popup \"a\" {\n    item 100 \"b\"\n  }\n}\n");
  return module;
}

class GameWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    WindowClass window_class;
    window_class.Init("game");
    // The class must be registered before Create can name it.
    window_class.Register();
    menu_ = host::LoadMenu(&Resources(), 1);
    window_.Create(0, "game", "t", host::style::kVisible, RECT{0, 0, 800, 600}, nullptr, menu_);
    ASSERT_NE(window_.Handle(), nullptr);
    display_.window = window_.Handle();
    // Drops the messages that creating the window left behind, so the first DispatchAll returns
    // only what the test caused.
    TakeAll();
  }

  // The window as start-up leaves it, windowed or in full screen (menu detached).
  void Start(bool with_display, bool with_screen, bool full_screen, bool with_menu) {
    window_.SetDisplay(with_display ? &display_ : nullptr);
    window_.SetScreen(with_screen ? &screen_ : nullptr);
    display_.windowed = !full_screen;
    // The menu the window knows of and the menu attached to it are two separate things: full
    // screen keeps the first and lacks the second.
    window_.SetMenuHandle(with_menu ? menu_ : nullptr);
    host::SetMenu(window_.Handle(), full_screen || !with_menu ? nullptr : menu_);
  }

  bool MenuAttached() const { return host::GetMenu(window_.Handle()) != nullptr; }

  GameWindow window_;
  host::MenuHandle menu_ = nullptr;
  FakeDisplay display_;
  FakeScreen screen_;
};

TEST_F(GameWindowTest, PaintRepaintsFromTheScreenOnceDisplayAndScreenExist) {
  struct Case {
    bool display, screen, lost;
    bool painted;
    int restores;
    const char* what;
  } const cases[] = {
      {false, false, false, false, 0, "before start-up: the default procedure validates"},
      {true, false, true, false, 1, "a display but no screen yet: restored, then the default procedure"},
      {true, true, false, true, 0, "painted from the screen"},
      {true, true, true, true, 1, "a lost primary is restored first"},
  };
  for (const Case& c : cases) {
    window_.SetDisplay(c.display ? &display_ : nullptr);
    window_.SetScreen(c.screen ? &screen_ : nullptr);
    display_.lost = c.lost;
    display_.restores = 0;
    screen_.painted.clear();
    // Four different numbers, so that mixed-up edges would show.
    const host::Rect exposed{10, 20, 30, 40};
    host::ReportExpose(window_.Handle(), exposed);

    const std::vector<host::Message> taken = DispatchAll();
    // A paint that was not validated would be delivered again, so exactly one message shows that
    // the exposed area was dealt with, whether the screen or the default procedure handled it.
    ASSERT_EQ(taken.size(), 1u) << c.what << ": one paint, validated";
    EXPECT_EQ(taken[0].message, msg::kPaint) << c.what;
    EXPECT_EQ(display_.restores, c.restores) << c.what;
    ASSERT_EQ(screen_.painted.size(), c.painted ? 1u : 0u) << c.what;
    if (!c.painted) continue;
    EXPECT_EQ(screen_.painted[0].left, 10) << c.what;
    EXPECT_EQ(screen_.painted[0].bottom, 40) << c.what;
    EXPECT_EQ(screen_.windows[0], display_.window) << c.what;
  }
}

TEST_F(GameWindowTest, InFullScreenTheMenuShowsAtTheTopRowsAndGoesAtTheFirstMoveBelow) {
  struct Case {
    bool display, full_screen, menu, attached_before;
    // Client row of the pointer. Of the rows tried, 0 and 1 bring a hidden bar back. A shown bar
    // lies above row 0, so even a move at row 0 is below it and hides it again.
    int y;
    bool attached_after;
    const char* what;
  } const cases[] = {
      {true, true, true, false, 0, true, "top row"},
      {true, true, true, false, 1, true, "second row"},
      {true, true, true, false, 2, false, "third row: stays hidden"},
      {true, true, true, false, -1, false, "above the client area"},
      {true, true, true, true, 300, false, "a move below the shown bar hides it"},
      {true, true, true, true, 0, false, "any move in the client area under the bar hides it"},
      {true, false, true, true, 300, true, "windowed: the bar stays"},
      {true, true, false, false, 0, false, "full screen without a menu"},
      {false, true, true, false, 0, false, "no display yet"},
  };
  for (const Case& c : cases) {
    Start(c.display, false, c.full_screen, c.menu);
    // Overrides what Start attached, because some cases begin in full screen with the bar already
    // shown.
    host::SetMenu(window_.Handle(), c.attached_before ? menu_ : nullptr);
    host::ReportPointerMove(window_.Handle(), 400, c.y);
    DispatchAll();
    EXPECT_EQ(MenuAttached(), c.attached_after) << c.what;
  }
}

TEST_F(GameWindowTest, ToggleFullScreenDetachesTheMenuAndGetsItBackWhenTheSwitchFails) {
  struct Case {
    bool display, full_screen, menu, switch_fails;
    // 1 means that there was a display to switch and not that the switch worked: the failing case
    // answers 1 too.
    int result;
    // The arguments SwitchMode must receive, 1 for full screen and 0 for windowed; empty where it
    // must not be called.
    std::vector<int> switches;
    bool windowed_after, attached_after;
    const char* what;
  } const cases[] = {
      {false, false, true, false, 0, {}, true, true, "no display: nothing"},
      {true, false, true, false, 1, {1}, false, false, "to full screen"},
      {true, false, true, true, 1, {1}, true, true, "a failed switch ends windowed with the menu back"},
      {true, true, true, false, 1, {0}, true, true, "back to windowed with the menu"},
      {true, true, false, false, 1, {0}, true, false, "no menu loaded: windowed, no menu touched"},
      {true, false, false, false, 1, {1}, false, false, "to full screen without a menu"},
  };
  for (const Case& c : cases) {
    Start(c.display, true, c.full_screen, c.menu);
    display_.switch_fails = c.switch_fails;
    display_.switches.clear();
    EXPECT_EQ(window_.ToggleFullScreen(), c.result) << c.what;
    EXPECT_EQ(display_.switches, c.switches) << c.what;
    EXPECT_EQ(display_.windowed, c.windowed_after) << c.what;
    EXPECT_EQ(MenuAttached(), c.attached_after) << c.what;
  }
}

TEST_F(GameWindowTest, ComingBackRestoresAPrimarySurfaceLostWhileInactive) {
  struct Case {
    // The primary's state matters twice, when the window is deactivated and when it is activated
    // again. Only the case with a loss at both moments expects a restore.
    bool lost_on_leaving, lost_on_return;
    int restores;
    const char* what;
  } const cases[] = {
      {true, true, 1, "lost when leaving: restored on return"},
      {false, true, 0, "lost only later: left to the next paint"},
      {true, false, 0, "restored meanwhile: nothing to do"},
  };
  // The window is made active before the first case, so that the deactivation in the loop is a
  // real change.
  Start(true, false, true, true);
  host::ReportActivation(window_.Handle(), true);
  DispatchAll();
  for (const Case& c : cases) {
    display_.restores = 0;
    // Has to be set before the deactivation is dispatched, since a loss that comes later is not
    // made good on return.
    display_.lost = c.lost_on_leaving;
    host::ReportActivation(window_.Handle(), false);
    host::ReportApplicationActivation(false);
    DispatchAll();
    EXPECT_EQ(window_.Active(), 0) << c.what;
    display_.lost = c.lost_on_return;
    host::ReportActivation(window_.Handle(), true);
    DispatchAll();
    EXPECT_EQ(window_.Active(), 1) << c.what;
    EXPECT_EQ(display_.restores, c.restores) << c.what;
  }
}

}  // namespace
