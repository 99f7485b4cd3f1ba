/*
 * Plays whole visits to the scene replay screen and looks at the game both during the replayed
 * scene and after it. A test queues the player's clicks and then calls the screen, which runs
 * until those steps, a request or an error lead out of it. Meanwhile the MESSAGE double records a
 * SceneView at the scene's text line, and on_frame records the page and the music frame by frame.
 * The tests then check what is left behind, such as sprites, the menu text and the play mode.
 */
#include "script/scr_gui/scene_play_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/exception_handle.h"
#include "game/frame_requests.h"
#include "game/frame_step.h"
#include "game/running_script.h"
#include "graphics/sprite.h"
#include "script/scr_gui/ending_commands.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/load_slot.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/title_screen.h"
#include "script/script_exception.h"
#include "script/script_globals.h"
#include "tests/game/command_doubles.h"
#include "tests/game/screen_fixture.h"

namespace {

constexpr int kTitleLoad = 2;  // the title's answer for a save: + its list index

using Log = std::vector<std::string>;

// The scenes SCN1 and SCN3 begin at their labels; SCN2 has none.
constexpr char kScript[] = "あ\n\n.lab scn1\nい\n.sed\n\n.lab scn3\nう\n.sed\n";

// What the replayed scene saw of the game around it.
struct SceneView {
  int32_t play_mode = 0;
  std::string menu_text;
  bool title_enabled = false;
  bool load_enabled = false;
  std::vector<int> page_states;
  int sprites_shown = 0;  // of the replay screen
};

class ScenePlayTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WriteScreenData();
    g_LoadSlot = 0;
    script_.Compile(kScript, "test.txt");
    // These flags are upper case, while the labels and the third entry of kLayout are written
    // scn3, so the first test also reaches its scene across a difference in case.
    for (const char* flag : {"SCN1", "SCN2", "SCN3"}) script_.AddScenePlayFlag(flag);
    g_GameScript = &script_;
    // A nonzero state in each record lets a SceneView tell pages cleared for the replay (0) from
    // pages left alone (2).
    for (PageStateRecord& record : g_PageState) record.state = 2;
    // Handlers return the command to run next; returning null here stops the scene at its .sed.
    SetHandlerDouble(CommandType::SED, [](GameCommand&) -> ScriptCommand* { return nullptr; });
    on_frame = [this] {
      SpriteCell cell;
      Sprites().at(0)->GetCell(&cell);
      // The picture of page n is 10 + n pixels wide, so a width of 12 records page 2. The page
      // picture has to be the first sprite for this, and at(0) throws if there is none.
      pages.push_back(cell.width - 10);
      music.push_back(Playing(0));
    };
  }
  void TearDown() override {
    g_GameScript = nullptr;
    // The page records are global, so the 2s from SetUp would otherwise reach later tests.
    for (PageStateRecord& record : g_PageState) record = PageStateRecord{};
    ScreenTest::TearDown();
  }

  // At the scene's text line, what it sees; then the line does what the test asks.
  void AtTextLine(std::function<void()> then) {
    // then is captured by value because the handler runs long after AtTextLine has returned.
    SetHandlerDouble(CommandType::MESSAGE, [this, then](GameCommand& command) {
      SceneView view;
      view.play_mode = g_ScenePlayMode;
      view.menu_text = menu_.FindCommand(40003)->text;
      view.title_enabled = host::IsMenuCommandEnabled(&menu_, 40003);
      view.load_enabled = host::IsMenuCommandEnabled(&menu_, 40011);
      for (const PageStateRecord& record : g_PageState) view.page_states.push_back(record.state);
      for (Sprite* sprite : Sprites()) view.sprites_shown += sprite->IsVisible() ? 1 : 0;
      // Stored before then runs, because a request made there can leave the handler by an
      // exception.
      views.push_back(view);
      if (then) then();
      return command.NextCommand();
    });
  }

  // The request is just a global until a frame looks at it, so a frame is stepped at once, from
  // inside the running scene.
  static void Request(int32_t request) {
    g_MenuRequest = request;
    StepFrame();
  }

  HookedScript script_;
  std::vector<SceneView> views;
  std::vector<int> pages;
  std::vector<std::string> music;
};

TEST_F(ScenePlayTest, AReplayedSceneRunsFromItsLabelAndComesBackToTheSamePageWithTheTitleMusic) {
  // The log tells the two ways out apart: the menu request leaves at the text line, so the SED
  // after it is never reached.
  struct Case {
    const char* how;
    std::function<void()> end;  // null: the scene's own SED
    Log commands;
  } const cases[] = {
      {"SED", nullptr, {"MESSAGE う", "SED"}},
      {"menu 40003", [] { Request(MENUREQ_TITLE); }, {"MESSAGE う"}},
  };
  for (const Case& c : cases) {
    views.clear();
    pages.clear();
    music.clear();
    AtTextLine(c.end);
    SetHandlerDouble(CommandType::SED, ExecuteSed);  // logged, and run as the game runs it
    // The whole visit is queued before the screen starts: to page 2, into its first entry (scn3,
    // whose text is う), two frames of rest back on the page, then a right click to leave.
    Click(kNextButton.x, kNextButton.y);
    Click(kEntry[0].x, kEntry[0].y);
    Rest(0, 0, 2);
    RightClick();
    ScenePlayScreen();

    ASSERT_EQ(views.size(), 1u) << c.how;
    const SceneView& view = views[0];
    EXPECT_EQ(view.play_mode, 1);
    EXPECT_EQ(view.menu_text, "再生メニューに戻る(&X)");
    EXPECT_TRUE(view.title_enabled);
    EXPECT_TRUE(view.load_enabled);
    EXPECT_EQ(view.page_states, std::vector<int>(5, 0)) << "nothing of the page restored";
    EXPECT_EQ(view.sprites_shown, 0);

    EXPECT_EQ(TakeCommandLog(), c.commands) << c.how;
    EXPECT_EQ(music.back(), "bgm/M01") << "the title music again after the run stopped every channel";
    EXPECT_EQ(pages.front(), 1);
    EXPECT_EQ(pages.back(), 2) << "back on the page of the scene";
    EXPECT_EQ(g_ScenePlayMode, 0);
    EXPECT_EQ(menu_.FindCommand(40003)->text, "タイトルに戻る(&X)");
    EXPECT_TRUE(Sprites().empty());
  }
}

TEST_F(ScenePlayTest, ASaveLoadedDuringAReplayLeavesTheScreenAsALoad) {
  AtTextLine([] {
    g_LoadSlot = 4;
    Request(MENUREQ_LOAD);
  });
  Click(kEntry[0].x, kEntry[0].y);
  // Stays -1 if the screen returns normally, which then fails the comparison below.
  int32_t code = -1;
  try {
    ScenePlayScreen();
  } catch (const ScriptException& interruption) {
    code = interruption.code;
  }
  EXPECT_EQ(code, SCRIPTEXC_LOAD);
  EXPECT_EQ(g_ScenePlayMode, 0);
  EXPECT_EQ(menu_.FindCommand(40003)->text, "タイトルに戻る(&X)");
  EXPECT_TRUE(Sprites().empty());
}

TEST_F(ScenePlayTest, ALoadChosenInAReplayMakesTheTitleAnswerThatSlotAfterItsFadeOut) {
  AtTextLine([] {
    g_LoadSlot = 4;
    Request(MENUREQ_LOAD);
  });
  std::vector<int> title_levels;
  const auto record = on_frame;
  on_frame = [&] {
    const std::vector<Sprite*> sprites = Sprites();
    // Seven sprites tell the title's own frames from those of the other screens; -1 stands for a
    // hidden background.
    if (sprites.size() == 7) title_levels.push_back(sprites[0]->IsVisible() ? sprites[0]->blit.level : -1);
  };
  Rest(0, 0, 16);
  // The fixture puts the title menu at (528, 304) and its rows are 48 apart: row 4, counted from
  // 0, is hit at y = 304 + 192 + 20 = 516, and row 1 in the next click at 372.
  Click(528 + 124, 304 + 4 * 48 + 20);  // extra
  Click(528 + 124, 304 + 48 + 20);      // scene replay
  Click(kEntry[0].x, kEntry[0].y);
  // The slot set during the replay comes back as part of the title's answer: 2 + 4 = 6.
  EXPECT_EQ(TitleScreen(), kTitleLoad + 4);
  // An assertion that ends the test, since end() - 16 below needs at least 16 recorded levels.
  ASSERT_GE(title_levels.size(), 16u);
  EXPECT_EQ(std::vector<int>(title_levels.end() - 16, title_levels.end()), std::vector<int>(16, -1))
      << "the fade-out ran (over the background the replay had hidden)";
  EXPECT_TRUE(Sprites().empty());
}

TEST_F(ScenePlayTest, ALabelErrorIsReportedAsTheScriptsErrorWithTheScreenGone) {
  // SCN2 has a flag and an entry but no label; the second script has its label with no page break
  // in front of it.
  struct Case {
    const char* script;
    ScreenPoint entry;
    const char* message;
  } const cases[] = {
      {kScript, kEntry[1], "ラベルが見つかりません。[SCN2]"},
      {".lab scn1\nい\n", kEntry[0], "ラベルの直前にページ区切りがありません"},
  };
  for (const Case& c : cases) {
    HookedScript script;
    script.Compile(c.script, "test.txt");
    for (const char* flag : {"SCN1", "SCN2"}) script.AddScenePlayFlag(flag);
    g_GameScript = &script;
    Click(c.entry.x, c.entry.y);
    // Stays empty if nothing is thrown, so a screen that returns normally fails the comparison as
    // well.
    std::string message;
    try {
      ScenePlayScreen();
    } catch (const ExceptionHandle& error) {
      message = error.message;
      EXPECT_EQ(error.type, 0);
    }
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(g_ScenePlayMode, 0);
    EXPECT_TRUE(Sprites().empty());
  }
}

}  // namespace
