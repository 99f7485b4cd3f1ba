#include <gtest/gtest.h>

#include <string>

#include "core/act.h"
#include "core/exception_handle.h"
#include "game/frame_requests.h"
#include "game/input_state.h"
#include "game/message_window.h"
#include "graphics/sprite.h"
#include "platform/streaming.h"
#include "script/script_exception.h"
#include "tests/game/window_fixture.h"
#include "tests/graphics/rect_compare.h"
#include "tests/platform/pulled_sound.h"
#include "tests/support/ogg_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

Sprite* IconOf(Layer* box) { return dynamic_cast<Sprite*>(box->LastChild()); }

class WaitIconTest : public WindowTest {
 protected:
  MessageWindow* window = AddWindow(64, 40, 24, 44);
};

// The icon stands at the window's bottom-right corner in the window's parent and shows the four cells of its
// set in turn, one every 100 ms; deleting the task takes it away.
TEST_F(WaitIconTest, IconCellsTurnEvery100Ms) {
  for (const int set : {0, 1}) {
    ACT* const task = window->MakeWaitIcon(set, -1);
    EXPECT_EQ(task->parent, nullptr) << "run by hand";
    Sprite* const icon = IconOf(box);
    ASSERT_NE(icon, window);
    EXPECT_EQ(icon->GetImage(), g_SystemImage);
    EXPECT_EQ(icon->blit.flags, BLIT_SRCTRANS);
    EXPECT_EQ(icon->position.x, 88.0f);
    EXPECT_EQ(icon->position.y, 84.0f);
    // Milliseconds since the task was made, and the cell then shown.
    const struct {
      uint32_t at;
      int cell;
    } steps[] = {{0, 0}, {99, 0}, {100, 1}, {199, 1}, {250, 2}, {349, 2}, {350, 3}, {450, 0}, {550, 1}};
    uint32_t now = 0;
    for (const auto& step : steps) {
      driver.clock.Advance(step.at - now);
      now = step.at;
      ExecACT(task);
      SpriteCell cell;
      icon->GetCell(&cell);
      const int left = (set * 4 + step.cell) * 16;
      EXPECT_EQ(cell.source, (RECT{left, 16, left + 16, 32})) << "set " << set << " at " << step.at;
      EXPECT_EQ(cell.width, 16);
      EXPECT_EQ(cell.height, 16);
    }
    DeleteACT(task);
    EXPECT_EQ(box->LastChild(), window);
  }
}

// What ends the wait and what it answers: Enter, Escape or a left click (with the skip bits only when there
// is an auto-advance wait); a held skip key only with an auto-advance wait, after that wait.
TEST_F(WaitIconTest, WaitClickEndsOnTheKeysThatGoOn) {
  struct Case {
    const char* what;
    int32_t autoWait;
    int frame;  // of the press; 0: none
    uint32_t pressed;
    uint32_t down;  // from the first frame on
    uint32_t result;
    int frames;
  } const cases[] = {
      {"left click", 0, 3, INPUT_LBUTTON, 0, INPUT_LBUTTON, 5},
      {"Enter", 0, 3, INPUT_ENTER, 0, INPUT_ENTER, 5},
      {"Escape", 0, 7, INPUT_CANCEL, 0, INPUT_CANCEL, 9},
      {"skip bits left out without an auto-advance wait", 0, 3, INPUT_LBUTTON | INPUT_RBUTTON, 0, INPUT_LBUTTON, 5},
      {"and kept with one", 500, 3, INPUT_LBUTTON | INPUT_RBUTTON, 0, INPUT_LBUTTON | INPUT_RBUTTON, 5},
      {"a held skip key goes on after the auto-advance wait", 500, 0, 0, INPUT_RSHIFT, 0, 53},
      {"without one only a click", 0, 10, INPUT_LBUTTON, INPUT_RSHIFT, INPUT_LBUTTON, 12},
  };
  for (const Case& c : cases) {
    window->autoWait = c.autoWait;
    driver.frames = 0;
    driver.player = [&c](int frame, InputState& input) {
      input.down = c.down;
      if (frame == c.frame) input.pressed = c.pressed;
      if (frame == 2) input.pressed |= INPUT_RBUTTON | INPUT_MBUTTON;  // ends nothing
      if (frame > 100) throw ExceptionHandle().Format(1, nullptr, "the wait does not end");
    };
    EXPECT_EQ(window->WaitClick(0, -1), c.result) << c.what;
    EXPECT_EQ(driver.frames, c.frames) << c.what;
    EXPECT_EQ(box->LastChild(), window) << c.what << ": the icon is gone";
  }
}

// A menu request during the wait leaves it with the icon's task deleted: the pool of 128 tasks would run out
// otherwise.
TEST_F(WaitIconTest, AMenuRequestDeletesTheIcon) {
  driver.player = [](int frame, InputState&) {
    if (frame == 1) g_MenuRequest = MENUREQ_TITLE;  // the next frame throws it
  };
  for (int i = 0; i < 2 * kACTPoolSize; ++i) {
    driver.frames = 0;
    EXPECT_THROW(window->WaitClick(0, -1), ScriptException);
  }
  EXPECT_EQ(box->LastChild(), window);
}

class WaitIconVoiceTest : public WindowTestOn<PulledSoundOn<FrameFixture>> {
 protected:
  void SetUp() override {
    WindowTestOn<PulledSoundOn<FrameFixture>>::SetUp();
    driver.player = [this](int, InputState&) { Play(kTurnFrames); };
  }

  // A mono tone of the given length on the voice channel; its play id.
  int32_t PlayVoice(uint32_t frames, int loop) {
    const std::string path = dir_.Write("voice.ogg", EncodeOggTone(kRate, 1, frames));
    return StreamPlay(nullptr, path.c_str(), 3, loop, 4096, 0, 0);
  }

  TempDir dir_;
  MessageWindow* window = AddWindow(64, 40);
};

// The end of the voice playing at the start ends the wait, answering 0.
TEST_F(WaitIconVoiceTest, TheVoiceEndingGoesOn) {
  g_StreamSize = 1;
  const int32_t id = PlayVoice(800, 0);
  ASSERT_GE(id, 0);
  EXPECT_EQ(window->WaitClick(0, 3), 0u);
  EXPECT_EQ(StreamIsPlaying(id), 0);
  EXPECT_GE(driver.frames, 10) << "100 ms of sound";
  EXPECT_LE(driver.frames, 30) << "the end is noticed within a block of the stream";
}

// A click while the voice plays stops it; a wait told no channel leaves the voice alone.
TEST_F(WaitIconVoiceTest, AClickStopsTheVoiceOfItsChannel) {
  for (const int channel : {3, -1}) {
    const int32_t id = PlayVoice(4000, 1);
    ASSERT_GE(id, 0);
    driver.frames = 0;
    driver.player = [this](int frame, InputState& input) {
      Play(kTurnFrames);
      if (frame == 4) input.pressed = INPUT_ENTER;
    };
    EXPECT_EQ(window->WaitClick(0, channel), INPUT_ENTER);
    EXPECT_EQ(driver.frames, 6);
    EXPECT_EQ(StreamIsPlaying(id), channel == 3 ? 0 : 1) << "channel " << channel;
    StreamStop(3);
  }
}

}  // namespace
