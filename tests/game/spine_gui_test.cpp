// The program's start-up on the real desktop: GTK on an X server with openbox, run by
// tests/support/run_gui_test.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/main_window_globals.h"
#include "game/win_main.h"
#include "host/command_line.h"
#include "host/gtk/test_support.h"
#include "host/sound_device.h"
#include "host/window.h"
#include "platform/sound_manager.h"
#include "resources/program_resources.h"
#include "tests/game/game_data.h"
#include "tests/game/spine_doubles.h"
#include "tests/game/spine_state.h"
#include "tests/support/current_dir.h"
#include "tests/support/real_window.h"
#include "tests/support/temp_dir.h"

namespace {

class StartUpOnTheDesktop : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartDesktop(); }
};

TEST_F(StartUpOnTheDesktop, OpensTheGameWindowCentredUnderItsMenuAndClosesItAtTheEnd) {
  TempDir dir;
  const std::string program = dir.MakeDir("game");
  WriteSystemPack(dir, "game/");
  WriteScriptPacks(dir, "game/", "あ\n");
  const CurrentDir keep(std::filesystem::current_path().string());
  host::SetSoundOutput(host::SoundOutput::kPulled);
  SoundSetManualThread(true);
  const std::string line = host::QuoteArgument(program + "/sorvind");
  host::OverrideCommandLine(line.c_str());

  const host::Rect desktop = host::DesktopRect();
  const auto centred = [&desktop](const host::Rect& rect) {
    // Compares midpoints, which needs no window size: on a desktop from 0 to 1920, a window from
    // 560 to 1360 has its middle at 960, as the desktop has. The integer halves forgive one odd
    // pixel.
    return (rect.left + rect.right) / 2 == (desktop.left + desktop.right) / 2 &&
           (rect.top + rect.bottom) / 2 == (desktop.top + desktop.bottom) / 2;
  };
  // The start values are the failing ones: if the look never ran, the checks on mapped, placed and
  // debug_popup would fail instead of passing by default.
  bool mapped = false;
  bool placed = false;
  host::Rect client;
  int bar = 0;
  bool debug_popup = true;
  // Runs inside WinMain, while the window exists, and stores its findings in the locals it
  // captures by reference. They are checked after WinMain has returned, when g_WindowHandle is
  // null again.
  LookThenCloseAtTheFirstFrame([&] {
    mapped = host::gtk::PumpUntil(10000, [] { return host::gtk::IsMapped(g_WindowHandle); });
    // Once the window manager has settled, the client area is where it was asked to be.
    placed = host::gtk::PumpUntil(5000, [&] { return centred(host::GetWindowRect(g_WindowHandle)); });
    client = host::gtk::ClientAllocation(g_WindowHandle);
    bar = host::gtk::MenuBarHeight(g_WindowHandle);
    host::Rect title;
    // Titles count from 0, so index 2 is the third popup, the place of the debug popup.
    debug_popup = host::gtk::MenuTitleScreenRect(g_WindowHandle, 2, &title);
  });
  const host::Module module(ProgramResourceText());
  EXPECT_EQ(WinMain(&module, nullptr, "", 1), 0);

  EXPECT_TRUE(mapped);
  EXPECT_TRUE(placed) << "the client area centred on the desktop";
  EXPECT_EQ(client.right - client.left, 800);
  EXPECT_EQ(client.bottom - client.top, 600);
  EXPECT_GT(bar, 0);
  EXPECT_FALSE(debug_popup) << "no debug popup without a debug option";
  EXPECT_EQ(g_WindowHandle, nullptr);
  EXPECT_FALSE(host::WindowClassInUse("SORVIND"));
  EXPECT_TRUE(std::filesystem::is_regular_file(program + "/sorvind.ini"));
  // Ends the override, so that a later run in this process does not start on this test's temporary
  // folder.
  host::OverrideCommandLine(nullptr);
}

}  // namespace
