#pragma once

#include <cstdint>

#include "platform/input_params.h"

// Keyboard and mouse, read once a frame into four sets over 264 key codes: held, pressed since the reading
// before, released since then, and auto-repeat. Codes 0 to 255 are the keyboard's scan codes
// (host/scan_code.h); 256, 257 and 258 are the left, right and middle mouse buttons; 259 to 263 are never set.
// A key fires its repeat at the first step it is held, 16 steps later, then every 4 steps; steps come on a
// fixed tick, one at most per reading, whatever the frame rate. Main thread only.

constexpr int kInputCodes = 264;
constexpr int kInputMouseLeft = 256;
constexpr int kInputMouseRight = 257;
constexpr int kInputMouseMiddle = 258;

struct InputMouse {
  int32_t x = 0;
  int32_t y = 0;
  int32_t wheel = 0;
};

// Opens both devices: 1, or 0 after the box that says why not.
int InputInit(const InputParams& params);
// Every set empty, every repeat counter at its start, the repeat tick counted from now.
void InputReset();
// One reading a frame: InputPoll, then one repeat step when a tick has passed since the last one (else the
// repeat set is emptied, so a repeat fires in one frame only).
void InputUpdate();
void InputPoll();
void InputRepeatStep();

// 1 when the key's bit is set in that set; 0 for it clear and for codes outside 0..263.
int InputIsDown(int code);
int InputIsPressed(int code);
int InputIsReleased(int code);
int InputIsRepeat(int code);

// The mouse's movement at its last successful reading: x, y and wheel.
void InputGetMouse(InputMouse* mouse);

// Acquires both devices, each when present; the window calls it whenever it is activated.
void InputAcquire();
