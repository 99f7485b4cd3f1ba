#include "game/input_wait.h"

#include "game/frame_step.h"
#include "game/input_state.h"
#include "host/clock.h"

namespace {

// One turn of a wait: a frame, its presses added to those of the turns before.
void Turn(uint32_t* pressed) {
  StepFrame();
  *pressed |= g_Input.pressed;
}

// A turn, and whether the mode's tests end the wait with it: a click answers its pressed word, a held skip
// key the down word.
bool TurnEnds(int mode, uint32_t* pressed, uint32_t* result) {
  Turn(pressed);
  if ((mode & kWaitClick) != 0 && (g_Input.pressed & INPUT_TRIGGER) != 0) {
    *result = g_Input.pressed;
    return true;
  }
  if ((mode & kWaitSkipKey) != 0 && (g_Input.down & INPUT_HOLDSKIP) != 0) {
    *result = g_Input.down;
    return true;
  }
  return false;
}

}  // namespace

uint32_t WaitInput(int frames, int mode) {
  // Without a limit, mode 0 waits for a click; with one, it only lets the frames pass.
  const bool unlimited = frames <= 0;
  const int tests = unlimited && mode == 0 ? kWaitClick : mode;
  uint32_t pressed = 0;
  uint32_t result = 0;
  for (int turn = 0; unlimited || turn < frames; ++turn) {
    if (TurnEnds(tests, &pressed, &result)) break;
  }
  if (unlimited && (mode & kWaitClick) != 0) {
    while ((g_Input.down & INPUT_TRIGGER) != 0) Turn(&pressed);
  }
  g_Input.pressed = pressed;
  return result;
}

uint32_t WaitInputTimeout(uint32_t milliseconds, int mode) {
  if (milliseconds == 0) return WaitInput(0, mode);
  const uint32_t start = host::TimeGetTime();
  uint32_t pressed = 0;
  uint32_t result = 0;
  while (!TurnEnds(mode, &pressed, &result)) {
    if (host::TimeGetTime() - start >= milliseconds) break;  // modulo 2^32, across a wrap of the counter
  }
  g_Input.pressed = pressed;
  return result;
}

uint32_t WaitClick() {
  uint32_t pressed = 0;
  do {
    Turn(&pressed);
  } while ((g_Input.pressed & INPUT_TRIGGER) == 0);
  const uint32_t result = g_Input.pressed;
  while ((g_Input.down & INPUT_TRIGGER) != 0) Turn(&pressed);
  g_Input.pressed = pressed;
  // Nothing may still be held when the caller goes on; these frames are not gathered.
  while (g_Input.down != 0) StepFrame();
  return result;
}
