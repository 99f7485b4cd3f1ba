/*
 * Checks what one frame does and in which order: pump the messages, honour quit and menu requests,
 * read the input, run the task levels around update and draw, and adapt the frame skip. Most tests
 * use the fixture to queue input or post an action that takes effect inside the pump, run a frame,
 * and then look at g_Input, the shared steps log or the exception thrown. Others cover waiting for
 * input, an inactive program and script threads, where frames or pumps run inside another call.
 */
#include "game/frame_step.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/act.h"
#include "core/exception_handle.h"
#include "game/display_objects.h"
#include "game/frame_requests.h"
#include "game/input_state.h"
#include "game/input_wait.h"
#include "host/key.h"
#include "host/scan_code.h"
#include "host/window.h"
#include "host/window_events.h"
#include "platform/input.h"
#include "script/script_exception.h"
#include "script/script_threads.h"
#include "tests/game/frame_fixture.h"

namespace {

// Shared by the logging tasks, the nodes and the posted actions, so their order relative to each
// other can be compared. SetUp empties it because it outlives a single test.
std::vector<std::string> steps;

// The task's data pointer holds the level number itself and is never dereferenced.
int LogLevel(ACT* task, int message, intptr_t, intptr_t) {
  if (message == ACTMSG_EXEC) steps.push_back("L" + std::to_string(reinterpret_cast<intptr_t>(task->data)));
  return 0;
}

class LoggingNode : public Node {
 public:
  void Update() override { steps.push_back("update"); }
  void Draw(DrawContext*) override { steps.push_back("draw"); }
};

// Takes the given milliseconds of the virtual clock to draw.
class SlowNode : public Node {
 public:
  // The clock is borrowed and has to be the one the frames are timed by, or the drawing would seem
  // to take no time.
  explicit SlowNode(host::VirtualClock* clock) : clock_(clock) {}
  void Draw(DrawContext*) override { clock_->Advance(draw_ms); }
  uint32_t draw_ms = 0;

 private:
  host::VirtualClock* clock_;
};

class FrameStep : public FrameFixture {
 protected:
  void SetUp() override {
    FrameFixture::SetUp();
    steps.clear();
  }
  // A task on every level that logs its turn.
  void LogEveryLevel() {
    for (intptr_t level = 0; level < kACTLevelCount; ++level)
      LinkACT(static_cast<int>(level), MakeACT(LogLevel, reinterpret_cast<void*>(level)));
  }
  void Frame() {
    clock_.Advance(17);
    RunFrame();
  }
};

TEST_F(FrameStep, OneFramePumpsThenRunsTheLevelsAroundTheUpdateAndTheDraw) {
  LogEveryLevel();
  g_RootNode->AddChild(new LoggingNode);
  Post([] { steps.push_back("message"); });
  Frame();
  // Levels 0 and 1 run before the update, level 2 between update and draw, and the other thirteen
  // after the draw.
  const std::vector<std::string> expected = {"message", "L0", "L1",  "update", "L2",  "draw", "L3",
                                             "L4",      "L5", "L6",  "L7",     "L8",  "L9",   "L10",
                                             "L11",     "L12", "L13", "L14",   "L15"};
  EXPECT_EQ(steps, expected);
}

TEST_F(FrameStep, AMenuRequestEndsTheFrameAfterThePumpAndBeforeTheInputIsRead) {
  struct Case {
    int32_t request;
    int32_t code;  // -1: no exception
    int32_t left;  // the request word afterwards
  } const cases[] = {
      {MENUREQ_TITLE, SCRIPTEXC_TITLE, 0},
      {MENUREQ_LOAD, SCRIPTEXC_LOAD, 0},
      {MENUREQ_BACK, SCRIPTEXC_BACK, 0},
      {7, -1, 7},  // not a request: left alone
  };
  LogEveryLevel();
  for (const Case& c : cases) {
    steps.clear();
    // The key is already down when the frame starts, so whether it shows up in g_Input tells if
    // the frame got as far as reading the input.
    Key(host::scan::kReturn, true);
    const int32_t request = c.request;
    Post([request] { g_MenuRequest = request; });
    int32_t code = -1;
    try {
      Frame();
    } catch (const ScriptException& exception) {
      code = exception.code;
    }
    EXPECT_EQ(code, c.code) << c.request;
    EXPECT_EQ(g_MenuRequest, c.left) << c.request;
    const bool polled = (g_Input.pressed & INPUT_ENTER) != 0;
    EXPECT_EQ(polled, c.code < 0) << c.request;
    EXPECT_EQ(steps.empty(), c.code >= 0) << "no task runs in a frame that a request ends";
    // The release needs a frame of its own to be read; without it the next case would find Enter
    // still held and not newly pressed. The request word is cleared first because the unknown
    // value 7 is still in it.
    Key(host::scan::kReturn, false);
    g_MenuRequest = 0;
    Frame();
  }
}

TEST_F(FrameStep, ALoadRequestDuringAWaitEndsItAtTheNextFrameWithoutSeeingThatFramesClick) {
  Button(0, true);
  Pointer(400, 300);
  Post([] { g_MenuRequest = MENUREQ_LOAD; });
  int32_t code = -1;
  try {
    WaitInput(0, 0);
  } catch (const ScriptException& exception) {
    code = exception.code;
  }
  EXPECT_EQ(code, SCRIPTEXC_LOAD);
  // The button was down before the wait began, but the request set in the pump throws before the
  // input is read, so the click never arrives.
  EXPECT_EQ(g_Input.pressed, 0u);
}

// Runs the frame and answers the line of the "Quit" it threw, or 0.
int QuitLine(void (*frame)()) {
  try {
    frame();
  } catch (const ExceptionHandle& exception) {
    EXPECT_EQ(exception.type, 1);
    EXPECT_STREQ(exception.source, "main");
    EXPECT_STREQ(exception.message, "Quit");
    return exception.line;
  }
  return 0;
}

TEST_F(FrameStep, AConfirmedCloseEndsEveryFrameAfterItsFirstDispatchedMessage) {
  LogEveryLevel();
  Post([] { g_QuitRequest = 1; });
  EXPECT_EQ(QuitLine(RunFrame), 297);
  EXPECT_TRUE(steps.empty());

  // The request is still 1 here. It is looked at only after a message was dispatched, so a frame
  // with an empty queue runs to its end.
  EXPECT_EQ(QuitLine(RunFrame), 0) << "with nothing queued the frame runs";
  EXPECT_FALSE(steps.empty());

  // The action does nothing; its message alone is enough to have the request noticed again.
  Post([] {});
  EXPECT_EQ(QuitLine(RunFrame), 297) << "the request is never cleared";
}

TEST_F(FrameStep, F12HeldWhenTheInputIsReadEndsTheProgramFromInsideAWait) {
  Key(host::scan::kF12, true);
  EXPECT_EQ(QuitLine([] { WaitInput(0, 0); }), 340);
}

TEST_F(FrameStep, EveryKeyOfTheTableSetsItsBitInAllFourWords) {
  struct Case {
    int code;
    uint32_t bit;
  } const cases[] = {
      {kInputMouseLeft, INPUT_LBUTTON}, {kInputMouseRight, INPUT_RBUTTON}, {kInputMouseMiddle, INPUT_MBUTTON},
      {0xC8, INPUT_UP},     {0xD0, INPUT_DOWN},    {0xCB, INPUT_LEFT},    {0xCD, INPUT_RIGHT},
      {0x48, INPUT_UP},     {0x50, INPUT_DOWN},    {0x4B, INPUT_LEFT},    {0x4D, INPUT_RIGHT},
      {0x9C, INPUT_ENTER},  {0x1C, INPUT_ENTER},   {0x01, INPUT_CANCEL},  {0x52, INPUT_CANCEL},
      {0x4F, INPUT_NUM1},   {0x51, INPUT_NUM3},    {0x47, INPUT_LSHIFT},  {0x2A, INPUT_LSHIFT},
      {0x49, INPUT_RSHIFT}, {0x36, INPUT_RSHIFT},  {0x1D, INPUT_LCTRL},   {0x9D, INPUT_RCTRL},
  };
  // The mouse buttons among the cases are reported only while the pointer is inside the screen.
  Pointer(10, 10);
  // Mouse buttons are numbered on from kInputMouseLeft, so subtracting it gives the button number;
  // smaller codes are scan codes.
  auto hold = [this](int code, bool down) {
    if (code >= kInputMouseLeft) {
      Button(code - kInputMouseLeft, down);
    } else {
      Key(code, down);
    }
  };
  for (const Case& c : cases) {
    hold(c.code, true);
    Frame();
    EXPECT_EQ(g_Input.down, c.bit) << std::hex << c.code;
    EXPECT_EQ(g_Input.pressed, c.bit) << std::hex << c.code;
    EXPECT_EQ(g_Input.repeat, c.bit) << std::hex << c.code;
    EXPECT_EQ(g_Input.released, 0u) << std::hex << c.code;
    hold(c.code, false);
    Frame();
    EXPECT_EQ(g_Input.down | g_Input.pressed | g_Input.repeat, 0u) << std::hex << c.code;
    // The release is seen for one frame, in which the other three words are already clear of the
    // bit.
    EXPECT_EQ(g_Input.released, c.bit) << std::hex << c.code;
  }
  Key(0x3B, true);  // F1: not in the table
  Frame();
  EXPECT_EQ(g_Input.down, 0u);
}

TEST_F(FrameStep, APointerOutsideTheScreenKeepsItsPlaceAndHidesTheButtonsButNotTheirRelease) {
  struct Case {
    int x, y;
    bool inside;
  } const points[] = {
      {0, 0, true}, {799, 599, true}, {800, 10, false}, {10, 600, false}, {-1, 10, false}, {10, -1, false},
  };
  for (const Case& c : points) {
    // Gives every case the same last place inside the screen, which a pointer outside must then
    // keep. On 800 by 600 pixels, 799 and 599 are the last that count as inside.
    Pointer(5, 5);
    Frame();
    Pointer(c.x, c.y);
    Button(0, true);
    Frame();
    EXPECT_EQ(g_Input.mouse_x, c.inside ? c.x : 5) << c.x << "," << c.y;
    EXPECT_EQ(g_Input.mouse_y, c.inside ? c.y : 5) << c.x << "," << c.y;
    EXPECT_EQ((g_Input.down & INPUT_LBUTTON) != 0, c.inside) << c.x << "," << c.y;
    EXPECT_EQ((g_Input.pressed & INPUT_LBUTTON) != 0, c.inside) << c.x << "," << c.y;
    Button(0, false);
    Frame();
    // The release is reported even where the press was hidden, so code that reads releases can
    // meet one without a press before it.
    EXPECT_EQ(g_Input.released & INPUT_LBUTTON, INPUT_LBUTTON) << c.x << "," << c.y;
  }
}

TEST_F(FrameStep, TheWheelIsTheLastReadingsMovement) {
  host::ReportMouseWheel(-240);
  Frame();
  EXPECT_EQ(g_Input.wheel, -240);
  // Nothing turned the wheel since the last frame, so the value falls back to 0 and does not add
  // up.
  Frame();
  EXPECT_EQ(g_Input.wheel, 0);
}

TEST_F(FrameStep, AKeyOfTheAcceleratorsBecomesItsCommandAndTypesNothingWhileOtherKeysType) {
  accelerators_.entries.push_back(host::Accelerator{host::key::kA + ('Z' - 'A'), host::modifier::kControl, 40012});
  // Ctrl+Z is reported with its control character, yet the log holds only the command: a key taken
  // as an accelerator does not go on to become a character.
  Key(0x2C, true, host::key::kA + ('Z' - 'A'), U'\x1A', host::modifier::kControl);
  Frame();
  EXPECT_EQ(TakeWindowLog(), std::vector<std::string>{"command 40012"});
  EXPECT_EQ(g_Input.down & INPUT_CHAR, 0u);

  Key(0x1E, true, host::key::kA, U'a');
  Frame();
  EXPECT_EQ(TakeWindowLog(), std::vector<std::string>{"char 97"});
  EXPECT_EQ(g_Input.down & INPUT_CHAR, INPUT_CHAR) << "the character shows in the frame that pumped it";
  EXPECT_EQ(g_Input.pressed & INPUT_CHAR, 0u) << "down word only";
  Frame();
  EXPECT_EQ(g_Input.down & INPUT_CHAR, 0u) << "once";
}

TEST_F(FrameStep, WhileTheProgramIsInactiveThePumpKeepsDispatchingAndDoesNotReturn) {
  Post([] { steps.push_back("while inactive"); });
  g_AppActive = 0;
  // PumpMessages holds the main thread until the program is active, so the message that ends it
  // has to come from another thread. That thread only posts; g_AppActive is still written on the
  // main thread, when the pump runs the action.
  std::thread other([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    Post([] {
      steps.push_back("active again");
      g_AppActive = 1;
    });
  });
  PumpMessages();
  other.join();
  EXPECT_EQ(steps, (std::vector<std::string>{"while inactive", "active again"}));
}

TEST_F(FrameStep, AScriptThreadsStepHandsTheTurnBackAndTheMainThreadPumpsMeanwhile) {
  int frames = 0;
  LinkACT(0, MakeACT(
                 [](ACT* task, int message, intptr_t, intptr_t) {
                   if (message == ACTMSG_EXEC) ++*static_cast<int*>(task->data);
                   return 0;
                 },
                 &frames));
  std::atomic<bool> pumped{false};
  std::thread::id pumped_on;
  std::atomic<int> thread_steps{0};
  AddScriptThread([&] {
    Post([&] {
      pumped_on = std::this_thread::get_id();
      pumped = true;
    });
    // The deadline turns a pump that never comes into a failed check instead of a test that hangs.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!pumped && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    // On a script thread this gives the turn back without running a frame, and returns only when
    // the main thread steps again. That is why thread_steps is checked after the second StepFrame
    // below.
    StepFrame();
    ++thread_steps;
  });

  StepFrame();
  EXPECT_TRUE(pumped);
  EXPECT_EQ(pumped_on, std::this_thread::get_id()) << "the message was dispatched by the main thread's pump";
  EXPECT_EQ(frames, 1) << "only the main thread's step ran a frame";
  StepFrame();
  EXPECT_EQ(thread_steps, 1);
  EXPECT_EQ(frames, 2);
}

TEST_F(FrameStep, AutomaticDrawSpeedSkipsAFrameForEvery16MsThePaintingTook) {
  struct Case {
    uint32_t clock_start;
    uint32_t draw_ms;
    int skip;
  } const cases[] = {
      {1000, 0, 0}, {1000, 15, 0}, {1000, 16, 1}, {1000, 31, 1}, {1000, 40, 2}, {1000, 47, 2},
      {0xFFFFFFF0u, 40, 2},  // the millisecond counter wraps during the draw
  };
  auto* slow = new SlowNode(&clock_);
  g_RootNode->AddChild(slow);
  g_DrawSpeed = 0;
  for (const Case& c : cases) {
    // With no skip left over from the case before, the next frame is sure to paint and so to be
    // measured.
    screen_->SetFrameSkip(0);
    clock_.Set(c.clock_start);
    slow->draw_ms = c.draw_ms;
    RunFrame();
    EXPECT_EQ(screen_->SkipSetting(), c.skip) << c.draw_ms;
    EXPECT_EQ(screen_->SkipCountdown(), c.skip) << c.draw_ms;
  }

  // 40 ms: the two frames after a painted one do not paint, and are not measured.
  screen_->SetFrameSkip(0);
  slow->draw_ms = 40;
  screen_->painted = 0;
  std::vector<int> painted;
  for (int frame = 1; frame <= 7; ++frame) {
    RunFrame();
    painted.push_back(screen_->painted);
    slow->draw_ms = 5;  // the frames between draw fast: only a painted frame measures
    if (frame == 3) slow->draw_ms = 40;
  }
  // Frame 1 takes 40 ms and sets a skip of 2, so 2 and 3 do not paint. Frame 4 takes 40 ms again
  // and holds back 5 and 6. Frame 7 paints in 5 ms, which brings the skip back to 0.
  EXPECT_EQ(painted, (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
  EXPECT_EQ(screen_->SkipSetting(), 0);
}

TEST_F(FrameStep, AFixedDrawSpeedLeavesTheFrameSkipAlone) {
  auto* slow = new SlowNode(&clock_);
  slow->draw_ms = 100;
  g_RootNode->AddChild(slow);
  g_DrawSpeed = 4;
  // A skip of 3 paints one frame in four, so eight frames paint twice. Were the 100 ms measured,
  // the setting would become 100 / 16 = 6.
  screen_->SetFrameSkip(3);
  for (int frame = 0; frame < 8; ++frame) RunFrame();
  EXPECT_EQ(screen_->SkipSetting(), 3);
  EXPECT_EQ(screen_->painted, 2);
}

}  // namespace
