/*
 * Plays scheduled presses against the frame loop and checks how many frames each input wait takes
 * and what it leaves in g_Input. A task linked into the frame counts frames, advances the test
 * clock and fires the action scheduled for that frame number, so an action after frame n is first
 * read by frame n + 1. Each test resets the count and the schedule before a wait.
 */
#include "game/input_wait.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "core/act.h"
#include "game/input_state.h"
#include "host/scan_code.h"
#include "tests/game/frame_fixture.h"

namespace {

// The player of a wait: what happens after which frame (so the next frame reads it), and the time each
// frame takes.
struct Play {
  std::map<int, std::function<void()>> after_frame;
  uint32_t frame_ms = 17;
};

class InputWait : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    Pointer(400, 300);
    // The task carries the fixture as its data, which EndOfFrame casts back to reach the clock and
    // the schedule.
    LinkACT(15, MakeACT(EndOfFrame, this));
  }

  static int EndOfFrame(ACT* task, int message, intptr_t, intptr_t) {
    // Other messages must not count as frames or move the clock.
    if (message != ACTMSG_EXEC) return 0;
    auto* self = static_cast<InputWait*>(task->data);
    ++self->frames_;
    self->clock_.Advance(self->play_.frame_ms);
    const auto event = self->play_.after_frame.find(self->frames_);
    if (event != self->play_.after_frame.end()) event->second();
    return 0;
  }

  std::function<void()> Click(bool down) {
    return [this, down] { Button(0, down); };
  }
  std::function<void()> Press(int scan, bool down) {
    return [this, scan, down] { Key(scan, down); };
  }
  // Several things after one frame.
  static std::function<void()> Both(std::function<void()> a, std::function<void()> b) {
    return [a, b] {
      a();
      b();
    };
  }

  Play play_;
  // Compared with the keys of after_frame, so it goes back to 0 before each wait whose frames are
  // checked.
  int frames_ = 0;
};

TEST_F(InputWait, WaitInputEndsOnAClickOrAHeldSkipKeyAndGathersEveryPress) {
  struct Case {
    int frames, mode;
    const char* play;  // the click: down after frame 2, up after 5; "S": shift down after 3; "N": numpad 1 pressed after 3
    uint32_t result;
    int frames_taken;
    uint32_t pressed;
    const char* what;
  } const cases[] = {
      {0, 0, "C", INPUT_LBUTTON, 3, INPUT_LBUTTON, "ends on the click, not waiting for the release"},
      {0, 1, "CN", INPUT_LBUTTON, 6, INPUT_LBUTTON | INPUT_NUM1, "waits for the release too, gathering its presses"},
      {30, 0, "C", 0, 30, INPUT_LBUTTON, "a limit with mode 0: exactly the frames, whatever is pressed"},
      {30, 1, "C", INPUT_LBUTTON, 3, INPUT_LBUTTON, "a limit: the click ends it without the release"},
      {2, 1, "C", 0, 2, 0, "the limit comes first"},
      {0, 2, "CS", INPUT_LBUTTON | INPUT_LSHIFT, 4, INPUT_LBUTTON | INPUT_LSHIFT, "the down word of a held skip key; a click does not end it"},
      {0, 3, "S", INPUT_LSHIFT, 4, INPUT_LSHIFT, "either"},
  };
  // The press after frame 2 is read in frame 3 and the release after 5 in frame 6, hence the
  // counts 3 and 6. With a limit of 2 no frame reads the click, so pressed stays 0.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    frames_ = 0;
    play_ = Play{};
    const std::string play = c.play;
    if (play.find('C') != std::string::npos) {
      play_.after_frame[2] = Click(true);
      play_.after_frame[5] = Click(false);
    }
    if (play.find('S') != std::string::npos) play_.after_frame[3] = Press(host::scan::kLeftShift, true);
    if (play.find('N') != std::string::npos) {
      play_.after_frame[3] = Press(host::scan::kNumpad1, true);
      play_.after_frame[4] = Press(host::scan::kNumpad1, false);
    }
    EXPECT_EQ(WaitInput(c.frames, c.mode), c.result);
    EXPECT_EQ(frames_, c.frames_taken);
    EXPECT_EQ(g_Input.pressed, c.pressed);
    // A wait can end before the scheduled release, so the keys are let go by hand and a one-frame
    // wait reads that, leaving nothing held for the next case.
    Button(0, false);
    Key(host::scan::kLeftShift, false);
    play_ = Play{};
    WaitInput(1, 0);
  }
}

TEST_F(InputWait, WaitInputTimeoutWaitsTheTimeOutInModeZeroWhateverIsClicked) {
  struct Case {
    uint32_t clock_start;
    uint32_t milliseconds;
    int mode;
    uint32_t result;
    int frames_taken;
  } const cases[] = {
      {1000, 2000, 0, 0, 20},
      {1000, 2000, 1, INPUT_LBUTTON, 3},
      {1000, 2000, 2, 0, 20},            // a click is no skip key
      {0xFFFFFF00u, 500, 0, 0, 5},       // across a wrap of the counter
      {1000, 0, 0, INPUT_LBUTTON, 3},    // no time: WaitInput (0, mode)
  };
  // At 100 ms a frame, 2000 ms takes 20 frames. 0xFFFFFF00 plus 500 wraps to 244, so comparing the
  // clock directly with that end time would stop the wait at once, not after 5 frames.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.milliseconds);
    clock_.Set(c.clock_start);
    frames_ = 0;
    play_ = Play{};
    play_.frame_ms = 100;
    play_.after_frame[2] = Click(true);
    EXPECT_EQ(WaitInputTimeout(c.milliseconds, c.mode), c.result);
    EXPECT_EQ(frames_, c.frames_taken);
    EXPECT_EQ(g_Input.pressed, INPUT_LBUTTON) << "the click is seen afterwards";
    // frames_ is at least 3 here, so the click set for frame 2 cannot fire again.
    Button(0, false);
    WaitInput(1, 0);
  }
}

TEST_F(InputWait, WaitClickWaitsForTheReleaseThenUntilNothingIsHeldWithoutGatheringThoseFrames) {
  // Left down after 1, Enter down after 2 while it is held, left up after 3, Enter up after 5.
  auto clicks = [this] {
    play_ = Play{};
    play_.after_frame[1] = Click(true);
    play_.after_frame[2] = Press(host::scan::kReturn, true);
    play_.after_frame[3] = Click(false);
    play_.after_frame[5] = Press(host::scan::kReturn, false);
  };

  clicks();
  frames_ = 0;
  EXPECT_EQ(WaitClick(), INPUT_LBUTTON);
  EXPECT_EQ(frames_, 6) << "until neither trigger is held";
  EXPECT_EQ(g_Input.pressed, INPUT_LBUTTON | INPUT_ENTER);

  // Numpad 1 pressed while Enter is held and kept until after frame 8: frames 7 and 8 are not gathered.
  clicks();
  play_.after_frame[4] = Press(host::scan::kNumpad1, true);
  play_.after_frame[8] = Press(host::scan::kNumpad1, false);
  frames_ = 0;
  EXPECT_EQ(WaitClick(), INPUT_LBUTTON);
  // Numpad 1 is still held when Enter is up in frame 6, so the wait runs on to frame 9, the first
  // to read its release.
  EXPECT_EQ(frames_, 9);
  EXPECT_EQ(g_Input.pressed, 0u) << "the pressed word of the last frame";
  EXPECT_EQ(g_Input.released, INPUT_NUM1);
}

}  // namespace
