// The real window: GTK on an X server with openbox as the window manager, driven from outside with real X
// input (xdotool) and looked at with ImageMagick's import. Run by tests/support/run_gui_test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/accelerator.h"
#include "host/gtk/test_support.h"
#include "host/menu.h"
#include "host/message_box.h"
#include "host/window.h"
#include "platform/instance_handle.h"
#include "platform/window.h"
#include "resources/program_resources.h"
#include "tests/support/real_window.h"
#include "tests/support/temp_dir.h"

namespace {

namespace msg = host::msg;
// In milliseconds.
constexpr uint32_t kWait = 10000;  // for any one thing to happen

// Notes the commands and close requests that reach the window procedure. Commands go on to the
// base class; a close request stops here, so the window stays open and a test can go on using it.
class RecordingWindow : public Window {
 public:
  intptr_t WindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam) override {
    if (message == msg::kCommand) commands.push_back(static_cast<uint32_t>(wparam));
    if (message == msg::kClose) {
      ++closes;
      return 0;  // the game asks first; here it stays
    }
    return Window::WindowProc(message, wparam, lparam);
  }

  std::vector<uint32_t> commands;  // wparam: command | source << 16
  int closes = 0;
};

class RealWindowTest : public testing::Test {
 protected:
  // Runs once, before the first test: all tests of the suite share the X server and the window
  // manager.
  static void SetUpTestSuite() { StartDesktop(); }

  void SetUp() override {
    SetInstanceHandle(&program_);
    menu_ = host::LoadMenu(&program_, 110);
    accelerators_ = host::LoadAccelerators(&program_, 128);
    ASSERT_NE(menu_, nullptr);
    ASSERT_NE(accelerators_, nullptr);

    // The window belongs to this thread, so waiting for it to appear must keep handling its
    // messages; the pump is handed over for that.
    OpenGameWindow(window_, menu_, [this](const std::function<bool()>& condition) { return PumpUntil(condition); });
  }

  // Destroyed directly, since RecordingWindow answers a close request without closing.
  void TearDown() override { host::DestroyWindow(window_.Handle()); }

  // The frame step's pump: accelerators first, then typed characters, every message dispatched.
  void PumpMessages() {
    host::Message message;
    while (host::PeekMessage(&message)) {
      // A message used up as an accelerator is not translated as well, so it produces no typed
      // character.
      if (!host::TranslateAccelerator(window_.Handle(), accelerators_, message)) host::TranslateMessage(message);
      host::DispatchMessage(message);
    }
  }

  // Tries the condition after each emptying of the queue, for at most 10000 / 10 = 1000 rounds,
  // and once more at the end. The condition may fill variables of the caller, as the menu
  // rectangles below do.
  template <typename Condition>
  bool PumpUntil(Condition condition) {
    for (int waited = 0; waited < static_cast<int>(kWait); waited += 10) {
      PumpMessages();
      if (condition()) return true;
      host::WaitMessage(10);
    }
    return condition();
  }

  // Runs a shell command beside the message loop. Waiting for it without pumping could block both
  // sides: the tools wait for the window to react, and the window reacts only when its messages
  // are handled. Answers false on a timeout as well as on a nonzero exit status.
  bool RunWhilePumping(const std::string& line) {
    ShellCommand command(line);
    if (!PumpUntil([&] { return command.Done(); })) return false;
    return command.Status() == 0;
  }

  // Source 0 is the menu and 1 an accelerator, kept in the upper 16 bits: 40002 from a key arrives
  // as 65536 + 40002 = 105538.
  bool Commanded(uint32_t id, uint32_t source) {
    for (const uint32_t seen : window_.commands)
      if (seen == (id | source << 16)) return true;
    return false;
  }

  bool ClickAt(const host::Rect& rect) {
    // Clicks the middle of a rectangle in screen coordinates: left 100 and right 140 give x = 120.
    return RunWhilePumping("xdotool mousemove --sync " + std::to_string((rect.left + rect.right) / 2) + " " +
                           std::to_string((rect.top + rect.bottom) / 2) + " click 1");
  }

  // Declared before the window, so it is destroyed after it; the instance handle set in SetUp
  // points to it.
  const host::Module program_{ProgramResourceText()};
  host::MenuHandle menu_ = nullptr;
  host::AcceleratorHandle accelerators_ = nullptr;
  RecordingWindow window_;
};

TEST_F(RealWindowTest, ShowsAnEightHundredBySixHundredClientAreaUnderTheMenuBar) {
  const host::Rect client = host::gtk::ClientAllocation(window_.Handle());
  EXPECT_EQ(client.right - client.left, 800);
  EXPECT_EQ(client.bottom - client.top, 600);
  const int bar = host::gtk::MenuBarHeight(window_.Handle());
  EXPECT_GT(bar, 0);
  EXPECT_EQ(client.top, bar) << "the client area lies under the menu bar";

  TempDir dir;
  const std::string shot = dir.File("window.ppm");
  ASSERT_TRUE(RunWhilePumping("import -window " + XWindowId(window_.Handle()) + " -depth 8 ppm:" + shot));
  Screenshot image;
  ASSERT_TRUE(ReadPpm(shot, &image)) << shot;
  EXPECT_EQ(image.width, 800);
  // The picture holds the window alone, so its height must be the bar plus 600 rows.
  ASSERT_EQ(image.height, bar + 600) << "nothing but the bar and the client area";
  size_t lit_in_bar = 0;
  size_t lit_in_client = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      // Pixels lie row by row with three bytes each; a pixel counts as lit when one of its colours
      // is not zero. Rows above bar belong to the menu, the others to the client area.
      const unsigned char* p = &image.rgb[(static_cast<size_t>(y) * image.width + x) * 3];
      const bool lit = p[0] != 0 || p[1] != 0 || p[2] != 0;
      (y < bar ? lit_in_bar : lit_in_client) += lit ? 1 : 0;
    }
  }
  EXPECT_GT(lit_in_bar, 0u) << "the bar is drawn";
  EXPECT_EQ(lit_in_client, 0u) << "the client area shows the class's black background";
}

TEST_F(RealWindowTest, RealInputReachesTheWindowProcedure) {
  // "ロードする(&L)" is grey between games; enabled, the bar shows it so at once.
  ASSERT_TRUE(host::EnableMenuCommand(menu_, 40011, true));
  host::Rect title;
  // Finds where the title with index 1 lies on the screen, so that the click is a real one at that
  // place.
  ASSERT_TRUE(host::gtk::MenuTitleScreenRect(window_.Handle(), 1, &title));
  ASSERT_TRUE(ClickAt(title));
  host::Rect item;
  // The popup opens some time after the click, and its item has a rectangle only while it is
  // shown; the wait ends with item filled in.
  ASSERT_TRUE(PumpUntil([&] { return host::gtk::MenuCommandScreenRect(window_.Handle(), 40011, &item); }))
      << "the popup never opened";
  ASSERT_TRUE(ClickAt(item));
  EXPECT_TRUE(PumpUntil([&] { return Commanded(40011, 0); })) << "the chosen item comes as its command";
  host::Rect grey;
  EXPECT_TRUE(PumpUntil([&] { return !host::gtk::MenuCommandScreenRect(window_.Handle(), 40011, &grey); }))
      << "the popup closes";

  // F10 is the accelerator only: had it opened the menu bar, the bar would take the keys that follow.
  ASSERT_TRUE(RunWhilePumping("xdotool key F10"));
  // Source 1 shows that the key came through the accelerator table and not from the menu.
  EXPECT_TRUE(PumpUntil([&] { return Commanded(40002, 1); }));
  ASSERT_TRUE(RunWhilePumping("xdotool key alt+Return"));
  EXPECT_TRUE(PumpUntil([&] { return Commanded(40001, 1); })) << "Alt+Enter comes as the full-screen command";
  host::Rect title_again;
  // An item has a rectangle only in an open popup, so false means that neither F10 nor Alt+Return
  // opened the menu.
  EXPECT_FALSE(host::gtk::MenuCommandScreenRect(window_.Handle(), 40027, &title_again)) << "no popup is open";

  ASSERT_TRUE(RunWhilePumping("xdotool key alt+F4"));
  // The window manager turns Alt+F4 into a close request, which is counted; the window must still
  // exist afterwards.
  EXPECT_TRUE(PumpUntil([&] { return window_.closes == 1; })) << "the window manager's close request";
  EXPECT_TRUE(host::IsWindow(window_.Handle())) << "closing is the program's decision";
}

TEST_F(RealWindowTest, AMessageBoxAnswersItsDefaultButtonOnEnter) {
  // From outside, once the box is up: Enter (typed, not sent to a window: GTK ignores sent keys).
  ShellCommand enter(u8"sh -c \"xdotool search --sync --name '^終了$' windowactivate --sync %1 && xdotool key Return\"");
  // The last value is the default button, counted from 0: 1 is the second of Yes and No, so Enter
  // answers No.
  const host::MessageBoxStyle style{host::MessageBoxButtons::YesNo, host::MessageBoxIcon::Question, 1};
  // Does not return until the box is answered, which is why the command that presses Enter is
  // started before it and waits for a window with this title.
  EXPECT_EQ(host::ShowMessageBox(window_.Handle(), "終了してもよろしいですか？", "終了", style),
            host::MessageBoxAnswer::No);
  EXPECT_TRUE(host::TakeShownMessageBoxes().empty()) << "shown by GTK, not the headless policy";
}

}  // namespace
