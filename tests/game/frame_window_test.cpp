#include "game/frame_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/act.h"
#include "game/frame_step.h"
#include "game/frame_requests.h"
#include "game/message_window.h"
#include "game/run_act.h"
#include "game/window_acts.h"
#include "graphics/image_ref.h"
#include "graphics/sprite.h"
#include "host/present.h"
#include "script/script_exception.h"
#include "tests/game/window_fixture.h"
#include "tests/graphics/image_fixture.h"

namespace {

class FrameWindowTest : public WindowTest {
 protected:
  FrameWindow* AddBox(int antiAliased = 0) {
    FrameWindow* const frame = new FrameWindow(800, 200, 24, 40, 44, 16, antiAliased);
    box->AddChild(frame);
    return frame;
  }
};

// The message box's numbers: a frame of the whole box, black at opacity 255 and blended at half, then the
// window inset by the margins, anti-aliased when asked.
TEST_F(FrameWindowTest, FrameAndInsetWindow) {
  for (const int antiAliased : {0, 1}) {
    FrameWindow* const frame = AddBox(antiAliased);
    ASSERT_EQ(frame->FirstChild(), frame->Frame());
    ASSERT_EQ(frame->Frame()->NextSibling(), frame->Window());
    EXPECT_EQ(frame->Window()->NextSibling(), nullptr);

    EXPECT_EQ(frame->Frame()->blit.flags, BLEND_ALPHA);
    EXPECT_EQ(frame->Frame()->blit.level, 128);
    Image32& image = frame->Frame()->CanvasImage();
    EXPECT_EQ(Pixels(image), std::vector<uint32_t>(800 * 200, 0x00000000u)) << "opaque black";

    MessageWindow* const window = frame->Window();
    EXPECT_EQ(window->GetWidth(), 736);
    EXPECT_EQ(window->GetHeight(), 140);
    EXPECT_EQ(window->position.x, 24.0f);
    EXPECT_EQ(window->position.y, 44.0f);
    POINT cursor{-1, -1};
    window->GetCursor(&cursor);
    EXPECT_EQ(cursor.x, 0);
    EXPECT_EQ(cursor.y, 0);
    EXPECT_EQ(window->GetStyle(), antiAliased ? TEXT_BOLD | TEXT_SHADOW | TEXT_ANTIALIAS : TEXT_BOLD | TEXT_SHADOW);
    EXPECT_EQ(frame->openCloseMode, 0);
    EXPECT_EQ(frame->speedFactor, 0);
    frame->Destroy();
  }
}

// Opening shows the box and its window, closing hides the box alone; a box already in that state is left as
// it is. The tasks end as they are made, so running one to its end turns no frame.
TEST_F(FrameWindowTest, OpenAndCloseTakeEffectAtOnce) {
  struct Case {
    const char* what;
    ACTPROC act;
    bool boxShown, windowShown;
    bool boxAfter, windowAfter;
  } const cases[] = {
      {"open a hidden box", OpenWindowAct, false, false, true, true},
      {"open a shown box", OpenWindowAct, true, false, true, false},
      {"close a shown box", CloseWindowAct, true, true, false, true},
      {"close a shown box with a hidden window", CloseWindowAct, true, false, false, false},
      {"close a hidden box", CloseWindowAct, false, true, false, true},
  };
  FrameWindow* const frame = AddBox();
  for (const Case& c : cases) {
    frame->SetFlags(Node::kVisible, c.boxShown);
    frame->Window()->SetFlags(Node::kVisible, c.windowShown);
    driver.frames = 0;
    RunACTToEnd(c.act, static_cast<FrameWindow*>(frame));
    EXPECT_EQ(frame->IsVisible(), c.boxAfter) << c.what;
    EXPECT_EQ(frame->Window()->IsVisible(), c.windowAfter) << c.what;
    EXPECT_EQ(driver.frames, 0) << c.what;
  }
}

int g_kills = 0;

// Ends at its third run.
int ThreeRuns(ACT* task, int message, intptr_t, intptr_t) {
  if (message == ACTMSG_EXEC && ++task->user1 == 3) task->user2 = -1;
  if (message == ACTMSG_KILL) ++g_kills;
  return 0;
}

// A task that does not end at once has a frame after each run; the task is deleted at the end, and also when a
// frame throws.
TEST_F(FrameWindowTest, RunningATaskToItsEnd) {
  g_kills = 0;
  RunACTToEnd(ThreeRuns, nullptr);
  EXPECT_EQ(driver.frames, 3);
  EXPECT_EQ(g_kills, 1);

  driver.player = [](int frame, InputState&) {
    if (frame == 1) g_MenuRequest = MENUREQ_BACK;  // the next frame throws it
  };
  for (int i = 0; i < 2 * kACTPoolSize; ++i) {
    driver.frames = 0;
    EXPECT_THROW(RunACTToEnd(ThreeRuns, nullptr), ScriptException);
  }
  EXPECT_EQ(g_kills, 1 + 2 * kACTPoolSize);
}

// On the screen: the box halves what lies behind it and its text is drawn over the frame; closed, nothing of
// it is drawn; opened again, the text is still there.
TEST_F(FrameWindowTest, TheBoxHalvesTheBackgroundAndKeepsItsTextWhileClosed) {
  screen_->CreateTarget(800, 600);
  const ImageRef white = MakeImage(32, 800, 600, [](int, int) { return 0xFFFFFFu; });
  Sprite* const background = new Sprite(white.get(), nullptr, 0);
  box->AddChild(background);
  FrameWindow* const frame = AddBox();
  frame->SetPositionF(0, 400);
  MessageWindow* const window = frame->Window();
  window->SetStyle(0);
  window->Print(nullptr, 0x0000FF, 0, "\x81\xA1", nullptr, 0);  // "■", a full block of ink
  const auto shown = [this](int x, int y) {
    StepFrame();
    const host::PresentedFrame* const presented = host::PresentedFrameOf(window_);
    return presented != nullptr ? presented->At(x, y) : 0xDEADBEEF;
  };
  EXPECT_EQ(shown(5, 5), 0xFFFFFFu) << "above the box";
  const uint32_t half = shown(5, 405);
  for (const int shift : {0, 8, 16}) {
    EXPECT_GE(half >> shift & 0xFF, 127u);
    EXPECT_LE(half >> shift & 0xFF, 128u);
  }
  EXPECT_EQ(shown(24 + 8, 444 + 8), 0x0000FFu) << "the text, opaque over the frame";
  EXPECT_EQ(shown(23, 443), half) << "transparent around it";

  RunACTToEnd(CloseWindowAct, static_cast<FrameWindow*>(frame));
  EXPECT_EQ(shown(5, 405), 0xFFFFFFu);
  EXPECT_EQ(shown(24 + 8, 444 + 8), 0xFFFFFFu);

  RunACTToEnd(OpenWindowAct, static_cast<FrameWindow*>(frame));
  EXPECT_EQ(shown(5, 405), half);
  EXPECT_EQ(shown(24 + 8, 444 + 8), 0x0000FFu);
  background->Destroy();  // before its image
}

}  // namespace
