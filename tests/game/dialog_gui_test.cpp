// A game dialog on the real desktop: GTK on an X server with openbox, played with real X input (xdotool)
// and looked at in a screenshot (import). Run by tests/support/run_gui_test.
#include <gtest/gtest.h>

#include <string>

#include "game/game_settings.h"
#include "host/clock.h"
#include "host/message_box.h"
#include "platform/instance_handle.h"
#include "resources/program_resources.h"
#include "script/scr_gui/settings_dialogs.h"
#include "tests/support/real_window.h"
#include "tests/support/temp_dir.h"

namespace {

class DialogOnTheDesktop : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartDesktop(); }
};

// The red bar stands upright: a click on it gives it the focus, Home takes its thumb to the top, which is
// red 255, and the preview shows the colour before Enter presses OK.
TEST_F(DialogOnTheDesktop, TheSystemSettingsColourBarMovesByTheKeysAndThePreviewShowsIt) {
  const host::Module program(ProgramResourceText());
  SetInstanceHandle(&program);
  g_Settings = GameSettings{};
  TempDir dir;
  const std::string shot = dir.File("dialog.ppm");
  Screenshot image;
  {
    ShellCommand player(u8"sh -c 'id=$(xdotool search --sync --name \"^システム設定$\" | head -n 1) && "
                        u8"xdotool windowactivate --sync $id && sleep 0.3 && "
                        u8"xdotool mousemove --window $id 35 240 click 1 && sleep 0.3 && xdotool key Home && sleep 0.5 && "
                        u8"import -window $id -depth 8 ppm:" + shot + u8" && xdotool key Return'");
    ShowSystemSettings();
    while (!player.Done()) host::Sleep(10);
    EXPECT_EQ(player.Status(), 0);
  }
  EXPECT_EQ(g_Settings.base_red, 255);
  EXPECT_EQ(g_Settings.base_green, 64) << "only the red bar moved";
  ASSERT_TRUE(ReadPpm(shot, &image));
  ASSERT_GE(image.width, 270);
  ASSERT_GE(image.height, 228);
  const unsigned char* preview = image.At(230, 188);  // the middle of the colour preview
  EXPECT_EQ(preview[0], 255);
  EXPECT_EQ(preview[1], 64);
  EXPECT_EQ(preview[2], 240);
  EXPECT_TRUE(host::TakeShownMessageBoxes().empty());
  SetInstanceHandle(nullptr);
}

}  // namespace
