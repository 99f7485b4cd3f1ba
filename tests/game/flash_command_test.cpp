/*
 * Executes the .fls command from compiled one-line scripts and records, frame by frame, the colour
 * presented at one point of the screen. The command runs its own frames inside Execute, so a task
 * linked at level 15 does the recording and TakeSeen turns the record into runs of equal frames.
 * One test checks the timing and the state left behind, the other what remains when a menu request
 * breaks the command off by exception.
 */
#include "script/scr_gui/ending_commands.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/act.h"
#include "game/frame_requests.h"
#include "game/frame_step.h"
#include "game/main_window_globals.h"
#include "host/present.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/presentation.h"
#include "script/script_command.h"
#include "script/script_exception.h"
#include "script/variables.h"
#include "tests/game/presentation_fixture.h"
#include "tests/graphics/image_pixels.h"

namespace {

// FLS on the presented screen: each frame, what the player saw at a place of the background, which starts
// black.
class Flash : public PresentationTest {
 protected:
  void SetUp() override {
    PresentationTest::SetUp();
    screen_->CreateTarget(800, 600);
    // Level 15 has its turn after the draw, so the task reads the picture of the current frame and
    // not that of the one before.
    LinkACT(15, MakeACT(AfterDraw, this));
    g_Variables.Clear();
  }
  void TearDown() override {
    g_Variables.Clear();
    PresentationTest::TearDown();
  }

  // The frames seen since the last call, as runs: "W10 B10 W11" is ten white frames, ten black, eleven white.
  std::string TakeSeen() {
    std::string runs;
    for (size_t i = 0; i < seen_.size();) {
      // Counts how far the same letter goes on from i; "WWB" gives "W2 B1", and an empty record
      // gives an empty string.
      size_t end = i;
      while (end < seen_.size() && seen_[end] == seen_[i]) ++end;
      runs += (runs.empty() ? "" : " ") + std::string(1, seen_[i]) + std::to_string(end - i);
      i = end;
    }
    seen_.clear();
    return runs;
  }

  int ScreenChildren() const {
    int count = 0;
    screen_->ForEachChild([&count](Node*) { ++count; });
    return count;
  }

  // Compiles the text and executes its first command, as a run reaches it.
  ScriptCommand* Execute(const std::string& text) {
    // Replaces the script of the call before, whose commands must not be used any more. The new
    // one stays in the member because the command returned to the caller is compared with its
    // commands.
    script_.emplace();
    script_->Compile(text.c_str(), "test.txt");
    return script_->FirstCommand()->Execute();
  }

  static int AfterDraw(ACT* task, int message, intptr_t, intptr_t) {
    if (message != ACTMSG_EXEC) return 0;
    auto* const test = static_cast<Flash*>(task->data);
    const host::PresentedFrame* const frame = host::PresentedFrameOf(g_WindowHandle);
    // A missing frame counts as colour 1, which is neither black nor white and so shows up as '?'
    // instead of passing for either.
    const uint32_t colour = frame != nullptr ? frame->At(400, 100) : 1;
    test->seen_ += colour == 0xFFFFFF ? 'W' : colour == 0x000000 ? 'B' : '?';
    return 0;
  }

  std::string seen_;
  std::optional<GameScript> script_;
};

TEST_F(Flash, EachFlashIsWhiteFor100MsWith100MsGapsAndTheBackgroundIsWhiteAfterwards) {
  struct Case {
    const char* script;
    const char* seen;
  } const cases[] = {
      {".fls 3\n", "W10 B10 W10 B10 W11"},
      {".fls 1\n", "W11"},
      {".fls 0\n", "W1"},  // no flash, and still a white background
      {".fls N\n", "W10 B10 W11"},  // N is 2
      {".fls UNSET\n", "W1"},
  };
  g_Variables.SetInt("N", 2);
  const int children = ScreenChildren();
  SetPageState(kPageBackground, kBackgroundGrp, "A010000");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The case before left the background white, so it is made black again, presented once, and
    // that frame is dropped from the record.
    ShowPlainBackground(kColourBlack);
    StepFrame();
    TakeSeen();
    g_Transition = TRANSITION_COMPOSED;
    // The second command is there so that .fls has a successor to return; it is compiled but not
    // executed.
    ScriptCommand* const next = Execute(std::string(c.script) + ".tof\n");
    EXPECT_EQ(next, script_->FirstCommand()->NextCommand());
    // At ten frames to 100 ms, three flashes and two gaps take 50 frames. The last run has one
    // more because the white background is presented once after the flash, and with no flash that
    // one frame is all there is.
    EXPECT_EQ(TakeSeen(), c.seen);
    EXPECT_EQ(Get32(*g_BackgroundSprite->GetImage(), 400, 100) & 0xFFFFFF, 0xFFFFFFu);
    EXPECT_EQ(g_Transition, TRANSITION_COMPOSED | TRANSITION_FADED) << "the next picture comes out of white";
    EXPECT_EQ(ScreenChildren(), children);
    EXPECT_EQ(g_PageState[kPageBackground].state, kBackgroundGrp) << "the page state is not changed";
  }
}

TEST_F(Flash, AMenuRequestDuringTheFlashesTakesTheFlashAway) {
  const int children = ScreenChildren();
  int frames = 0;
  driver.player = [&frames](int, InputState&) {
    // Frames 1 to 10 are the first flash and 11 to 20 the gap, so frame 25 falls in the middle of
    // the second.
    if (++frames == 25) g_MenuRequest = MENUREQ_TITLE;  // during the second flash
  };
  // Stays empty when nothing is thrown, which then fails the comparison with the expected code.
  std::optional<int32_t> code;
  try {
    Execute(".fls 3\n");
  } catch (const ScriptException& exception) {
    code = exception.code;
  }
  EXPECT_EQ(code, SCRIPTEXC_TITLE);
  EXPECT_EQ(ScreenChildren(), children);
  // Drops the frames of the broken-off flashes, so that only the frame stepped next is judged.
  TakeSeen();
  StepFrame();
  EXPECT_EQ(TakeSeen(), "B1") << "no white left over the game";
}

}  // namespace
