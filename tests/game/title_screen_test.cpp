/*
 * Plays scripted pointer input into TitleScreen and checks its answer together with a record of
 * every frame it drew. Input is queued first, one entry per frame, and TitleScreen then runs until
 * a choice or a menu request ends it. Meanwhile the on_frame hook appends each frame's sprite
 * state to frames, which the tests index afterwards. That index depends on a fixed timeline: 16
 * frames of fade-in, the menu frames, then 16 of fade-out.
 */
#include "script/scr_gui/title_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/frame_requests.h"
#include "graphics/sprite.h"
#include "script/scr_gui/load_slot.h"
#include "script/scr_gui/seen_pictures.h"
#include "script/scr_gui/system_data.h"
#include "tests/game/command_doubles.h"
#include "tests/game/dialog_doubles.h"
#include "tests/game/screen_fixture.h"

namespace {

// What the title answers.
constexpr int kTitleAgain = -1;
constexpr int kTitleQuit = 0;
constexpr int kTitleNewGame = 1;
// Slot 4 is thus answered as 6, and slot 0 as 2, just above the new game answer.
constexpr int kTitleLoad = 2;  // + the list index of the save

using Log = std::vector<std::string>;

// The title's menu column stands at (528, 304); button i at 48 × i below, 248 × 40.
constexpr int kButtonX = 528 + 124;
// The middle row of a button: button 2 begins at 304 + 96 = 400, so its centre is 420.
int ButtonY(int index) { return 304 + 48 * index + 20; }
// The order is that of the column from the top, and the values also index the cells and visible
// lists of a TitleFrame.
enum { kManual = 0, kStart = 1, kLoad = 2, kConfiguration = 3, kExtra = 4, kQuit = 5 };

// A frame of the title: what its seven sprites showed.
struct TitleFrame {
  // Levels and flags have seven entries, with sprite 0 first. The two lists for buttons leave
  // sprite 0 out, so button i is sprite i + 1.
  std::vector<int> levels;
  std::vector<unsigned> flags;
  std::vector<CellCorner> cells;  // of the six buttons
  std::vector<bool> visible;      // of the six buttons
};

class TitleScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WritePicture("title/title", 8, 8);
    ResetSystemData();
    // A value that is neither 0 nor 1, so a test can tell that the title wrote the variable.
    g_PrologueSkip = -7;
    g_LoadSlot = 0;
    on_frame = [this] {
      const std::vector<Sprite*> sprites = Sprites();
      // A screen opened over the title adds further sprites, so more than seven is allowed; the
      // title's own are the first seven. On failure the lambda returns and the frame is not
      // recorded.
      ASSERT_GE(sprites.size(), 7u);
      TitleFrame frame;
      for (size_t i = 0; i < 7; ++i) {
        frame.levels.push_back(sprites[i]->blit.level);
        frame.flags.push_back(sprites[i]->blit.flags);
        if (i == 0) continue;
        frame.cells.push_back(CellOf(*sprites[i]));
        frame.visible.push_back(sprites[i]->IsVisible());
      }
      frames.push_back(frame);
    };
  }

  // The menu's first frame follows the 16 of the fade-in.
  void AfterFadeIn() { Rest(0, 0, 16); }

  // Sixteen levels with a step of 17 span the full range exactly, as 15 × 17 = 255: 0 to 255 going
  // in, 255 to 0 going out.
  static std::vector<int> Fade(int first, int step) {
    std::vector<int> levels;
    for (int i = 0; i < 16; ++i) levels.push_back(first + step * i);
    return levels;
  }

  std::vector<TitleFrame> frames;
};

TEST_F(TitleScreenTest, FadesInTheMenuFromBlackAndOutAgainWithTheTitleMusicAroundIt) {
  std::vector<std::string> music;
  // The hook is copied before it is replaced; calling on_frame from inside the new one would make
  // it call itself.
  const auto record = on_frame;
  on_frame = [&] {
    record();
    music.push_back(Playing(0));
  };
  AfterFadeIn();
  Click(kButtonX, ButtonY(kQuit));
  EXPECT_EQ(TitleScreen(), kTitleQuit);

  EXPECT_EQ(music, std::vector<std::string>(16 + 1 + 16, "bgm/M01"));
  EXPECT_EQ(Playing(0), "") << "stopped with the title";
  ASSERT_EQ(frames.size(), 16u + 1 + 16);
  const std::vector<int> in = Fade(0, 17);
  const std::vector<int> out = Fade(255, -17);
  // Frames 0 to 15 are the fade-in and 17 to 32 the fade-out. Frame 16 between them is the menu
  // frame in which the click falls, drawn with a plain copy.
  for (int i = 0; i < 16; ++i) {
    EXPECT_EQ(frames[i].levels, std::vector<int>(7, in[i])) << "fade-in frame " << i;
    EXPECT_EQ(frames[i].flags, std::vector<unsigned>(7, BLEND_BRIGHT));
    EXPECT_EQ(frames[17 + i].levels, std::vector<int>(7, out[i])) << "fade-out frame " << i;
    EXPECT_EQ(frames[17 + i].flags, std::vector<unsigned>(7, BLEND_BRIGHT));
  }
  EXPECT_EQ(frames[16].flags, std::vector<unsigned>(7, BLEND_COPY));
  // The normal looks lie 48 rows apart in the picture, starting at row 608.
  EXPECT_EQ(frames[0].cells, (std::vector<CellCorner>{{0, 608}, {0, 656}, {0, 704}, {0, 752}, {0, 800}, {0, 848}}));
  EXPECT_TRUE(Sprites().empty());
}

TEST_F(TitleScreenTest, OnlyTheButtonUnderThePointerIsLit) {
  struct Case {
    int x, y;
    int lit;  // -1: none
  } const cases[] = {
      {kButtonX, ButtonY(kStart), kStart},
      {kButtonX, ButtonY(kLoad), kLoad},  // straight from one button onto the next
      {528, 304 + 96 + 39, kLoad},         // its last row
      {528, 304 + 96 + 40, -1},            // the gap below it
      {528 + 247, 304, kManual},
      {528 + 248, 304, -1},
      {kButtonX, ButtonY(kQuit), kQuit},
  };
  AfterFadeIn();
  // One frame for each pointer position, starting with frame 16.
  for (const Case& c : cases) Rest(c.x, c.y);
  Click(kButtonX, ButtonY(kQuit));
  TitleScreen();

  const CellCorner normal[] = {{0, 608}, {0, 656}, {0, 704}, {0, 752}, {0, 800}, {0, 848}};
  // Each lit look lies 288 rows below the normal one of the same button, for example 608 + 288 =
  // 896.
  const CellCorner lit[] = {{0, 896}, {0, 944}, {0, 992}, {0, 1040}, {0, 1088}, {0, 1136}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    std::vector<CellCorner> expected(std::begin(normal), std::end(normal));
    if (cases[i].lit >= 0) expected[cases[i].lit] = lit[cases[i].lit];
    // The look follows the pointer one frame later: the position given in frame 16 is seen in
    // frame 17. The last case is seen in the frame of the closing click.
    EXPECT_EQ(frames.at(16 + i + 1).cells, expected) << "pointer at " << cases[i].x << ", " << cases[i].y;
  }
}

TEST_F(TitleScreenTest, StartAsksToSkipThePrologueOnlyOnceTheGameFlagIsSet) {
  struct Case {
    bool flag;
    int answer;
    Log asked;
    int prologue_skip;
  } const cases[] = {
      {false, 1, {}, 0},
      {true, 1, {"YesNoBox プロローグをスキップしますか？"}, 1},
      {true, 0, {"YesNoBox プロローグをスキップしますか？"}, 0},
  };
  for (const Case& c : cases) {
    ResetSystemData();
    if (c.flag) SetGameFlag(kPrologueSkipFlag);
    g_PrologueSkip = -7;
    // Queued even when no question is expected. In the first case the answer 1 would give a skip
    // value of 1 if the title asked, and ResetDialogDoubles discards what is left over.
    QueueDialogAnswer(c.answer);
    AfterFadeIn();
    Click(kButtonX, ButtonY(kStart));
    EXPECT_EQ(TitleScreen(), kTitleNewGame);
    EXPECT_EQ(TakeDialogLog(), c.asked);
    EXPECT_EQ(g_PrologueSkip, c.prologue_skip) << c.flag << " " << c.answer;
    ResetDialogDoubles();
  }
}

TEST_F(TitleScreenTest, ACancelledLoadLeavesTheTitleAsItWasAndAChosenSlotIsTheAnswer) {
  // The first dialog is cancelled with -1 and the second picks slot 4.
  QueueDialogAnswer(-1);
  QueueDialogAnswer(4);
  size_t frames_at_dialog = 0;
  // Each dialog overwrites the count, so after the run it holds the number of frames drawn before
  // the second one.
  SetDialogHook([&](const std::string&) { frames_at_dialog = frames.size(); });
  AfterFadeIn();
  Click(kButtonX, ButtonY(kLoad));
  Rest(kButtonX, ButtonY(kLoad), 5);
  Click(kButtonX, ButtonY(kLoad));
  EXPECT_EQ(TitleScreen(), kTitleLoad + 4);
  EXPECT_EQ(TakeDialogLog(), (Log{"ShowSaveLoadDialog 1", "ShowSaveLoadDialog 1"}));
  // From the cancelled dialog to the second click, the load button never went back to its normal look.
  ASSERT_EQ(frames.size(), 16u + 1 + 6 + 16);
  // The first dialog opens after 17 frames and the second after 23, so frames 17 to 22 are
  // checked.
  for (size_t i = 17; i < frames_at_dialog; ++i) EXPECT_EQ(frames[i].cells[kLoad], (CellCorner{0, 992})) << i;
}

TEST_F(TitleScreenTest, AMenuRequestEndsTheTitleThroughTheFadeOut) {
  struct Case {
    int32_t request;
    int at_frame;
    int answer;
  } const cases[] = {
      {MENUREQ_LOAD, 20, kTitleLoad + 3},
      {MENUREQ_TITLE, 20, kTitleAgain},
      {MENUREQ_BACK, 20, kTitleAgain},
      {MENUREQ_LOAD, 5, kTitleLoad + 3},  // during the fade-in
  };
  for (const Case& c : cases) {
    frames.clear();
    // The load request names no slot itself; the title takes it from here, and 2 + 3 gives the
    // answer 5.
    g_LoadSlot = 3;
    const auto record = on_frame;
    on_frame = [&] {
      record();
      if (static_cast<int>(frames.size()) == c.at_frame) g_MenuRequest = c.request;
    };
    EXPECT_EQ(TitleScreen(), c.answer) << c.request << " at " << c.at_frame;
    // Restoring the plain hook keeps the wrappers from nesting, which would let an earlier case's
    // request fire again.
    on_frame = record;
    // The request takes effect right after its frame, and the fade-out runs its full 16 frames
    // even when the fade-in was cut short: 5 + 16 = 21.
    ASSERT_EQ(frames.size(), static_cast<size_t>(c.at_frame) + 16);
    EXPECT_EQ(frames.back().levels, std::vector<int>(7, 0));
    EXPECT_TRUE(Sprites().empty());
  }
}

TEST_F(TitleScreenTest, TheManualConfigurationAndExtraMenuRunWithTheTitleButtonsHidden) {
  WriteScreenData();
  g_SeenPictures = std::make_unique<PictureCodeList>();
  struct Case {
    int button;
    ScreenPoint close;  // a click there leaves the screen; {0, 0}: a right click
  } const cases[] = {
      {kManual, {709 + 10, 533 + 10}},
      {kConfiguration, {0, 0}},
      {kExtra, {kButtonX, 304 + 240 + 20}},
  };
  for (const Case& c : cases) {
    frames.clear();
    int frames_under = 0;
    const auto record = on_frame;
    on_frame = [&] {
      record();
      // Seven sprites or fewer mean that the title is alone, so only frames with another screen on
      // top are counted and checked.
      if (Sprites().size() <= 7) return;
      ++frames_under;
      EXPECT_EQ(frames.back().visible, std::vector<bool>(6, false)) << c.button;
    };
    AfterFadeIn();
    Click(kButtonX, ButtonY(c.button));
    Rest(0, 0);
    if (c.close.x == 0) {
      RightClick();
    } else {
      Click(c.close.x, c.close.y);
    }
    // The pointer rests on the quit button for a frame before the click, since the lit look
    // appears one frame late and is expected in frame 20.
    Rest(kButtonX, ButtonY(kQuit));
    Click(kButtonX, ButtonY(kQuit));
    EXPECT_EQ(TitleScreen(), kTitleQuit);
    on_frame = record;
    // The click in frame 16 opens the screen, which then covers frames 17 (the rest) and 18 (the
    // closing click). The buttons are back in frame 19.
    EXPECT_EQ(frames_under, 2) << c.button;
    ASSERT_EQ(frames.size(), 16u + 1 + 2 + 2 + 16);
    EXPECT_EQ(frames[19].visible, std::vector<bool>(6, true)) << "shown again after " << c.button;
    EXPECT_EQ(frames[20].cells[kQuit], (CellCorner{0, 1136})) << "and lit under the pointer";
  }
  g_SeenPictures.reset();
}

}  // namespace
