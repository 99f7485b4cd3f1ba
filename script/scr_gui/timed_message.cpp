/*
 * Prints a notice in a box, runs frames until no input is held, then waits out the time or a
 * click.
 */
#include "script/scr_gui/timed_message.h"

#include "game/frame_step.h"
#include "game/input_state.h"
#include "game/input_wait.h"
#include "script/scr_gui/notice_box.h"

namespace {

constexpr RECT kCell{72, 240, 656, 282};
constexpr POINT kFrameAt{108, 340};
constexpr int kWindowHeight = 42;
constexpr POINT kWindowAt{40, 344};

}  // namespace

void ShowTimedMessage(const char* text, uint32_t milliseconds) {
  NoticeBox box(kCell, kFrameAt, kWindowHeight, kWindowAt);
  box.PrintCentred(text);
  // The click that asked for the notice must not end it.
  do {
    StepFrame();
    if (box.TakeFontChange()) box.PrintCentred(text);
  } while (g_Input.down != 0);
  // The time counts only from here, so holding the button longer keeps the notice up longer.
  WaitInputTimeout(milliseconds, kWaitClick);
}
