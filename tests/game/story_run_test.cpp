// A page of a story run whole by the game: its text lines, page breaks and a choice, with the player
// clicking through.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive_folder.h"
#include "game/archives.h"
#include "game/game_settings.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/message_speed.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/system_data.h"
#include "script/script_globals.h"
#include "script/variables.h"
#include "tests/game/presentation_fixture.h"
#include "tests/game/scripted_input.h"
#include "tests/support/temp_dir.h"

namespace {

class StoryRun : public WindowTest {
 protected:
  StoryRun() {
    systemImage.reset(MakeSystemImage());
    g_SystemImage = systemImage.get();
  }
  void SetUp() override {
    WindowTest::SetUp();
    g_Settings = GameSettings{};
    g_MessageSpeed = 200;
    ResetSystemData();
    ClearBackLog();
    g_Variables.Clear();
    g_PageVariables.Clear();
    archive_ = CreateFolderArchive(data_.Path().c_str());
    g_ScriptArchive = archive_;
  }
  void TearDown() override {
    g_ScriptArchive = nullptr;
    archive_->Release();
    ClearBackLog();
    g_Variables.Clear();
    g_PageVariables.Clear();
    WindowTest::TearDown();
  }

  TempDir data_;
  Archive* archive_ = nullptr;
};

// The player clicks at the second row of the choice every frame: each line is printed, each page break
// waits for the click, and the choice goes to the second label. Every page finished is marked read.
TEST_F(StoryRun, LinesPageBreaksAndAChoice) {
  GameScript script;
  script.Compile(
      "【湊】\n「行くのか？」\n\n"
      ".sel L1 行く\n.sel L2 行かない\n\n"
      ".lab L1\n.pst X = 1\n丘へ。\n\n"
      ".lab L2\n.pst X = 2\n家へ。\n\n",
      "test.txt");
  bool box_seen = false;
  ScriptInput(driver, [](int) { return ClickAt(INPUT_LBUTTON, {400, 200}); },
              [&box_seen](int) { box_seen = box_seen || (g_MessageBox != nullptr && g_MessageBox->IsVisible()); });
  EXPECT_EQ(script.Run(-1), 0);
  EXPECT_TRUE(box_seen);
  EXPECT_EQ(GetValue("X", 0), 2);
  std::vector<std::string> lines;
  for (const BackLogEntry& entry : g_BackLog) lines.push_back(entry.text);
  EXPECT_EQ(lines, (std::vector<std::string>{"【湊】\n「行くのか？」", "家へ。"}));
  EXPECT_EQ(g_TextShown, 0);
  // Page 0 (the first line), 1 (the choice) and 3 (L2's) were read; L1's page 2 never was.
  EXPECT_EQ(TestGameFlag(0), 1);
  EXPECT_EQ(TestGameFlag(1), 1);
  EXPECT_EQ(TestGameFlag(2), 0);
  EXPECT_EQ(TestGameFlag(3), 1);
  EXPECT_EQ(g_CurrentPage, 4);
}

}  // namespace
