#pragma once

#include <cstdint>

// What the player holds and pressed, in the game's terms: each frame reads the keyboard and the mouse into
// g_Input. Several keys share a bit; a bit is set while any of its keys is.
enum InputBit : uint32_t {
  INPUT_UP = 0x1,           // cursor up, numpad 8
  INPUT_DOWN = 0x2,         // cursor down, numpad 2
  INPUT_LEFT = 0x4,         // cursor left, numpad 4
  INPUT_RIGHT = 0x8,        // cursor right, numpad 6
  INPUT_ENTER = 0x10,       // Enter, numpad Enter
  INPUT_CANCEL = 0x20,      // Escape, numpad 0
  INPUT_NUM1 = 0x40,        // numpad 1
  INPUT_NUM3 = 0x80,        // numpad 3
  INPUT_LBUTTON = 0x1000,   // mouse buttons
  INPUT_RBUTTON = 0x2000,
  INPUT_MBUTTON = 0x4000,
  INPUT_LSHIFT = 0x10000,   // left shift, numpad 7
  INPUT_RSHIFT = 0x20000,   // right shift, numpad 9
  INPUT_LCTRL = 0x40000,
  INPUT_RCTRL = 0x80000,
  INPUT_QUIT = 0x10000000,  // F12
  INPUT_CHAR = 0x40000000,  // a character was typed since the last frame (down word only)
};

// A click: left or right button, Enter, cancel.
constexpr uint32_t INPUT_TRIGGER = 0x3030;
// A held skip key: right button or either shift.
constexpr uint32_t INPUT_HOLDSKIP = 0x32000;
// The three mouse buttons.
constexpr uint32_t INPUT_MOUSEBUTTONS = INPUT_LBUTTON | INPUT_RBUTTON | INPUT_MBUTTON;

struct InputState {
  uint32_t down = 0;      // held now
  uint32_t pressed = 0;   // went down since the last frame
  uint32_t released = 0;  // went up since the last frame
  uint32_t repeat = 0;    // fire this frame by auto-repeat (the first press, then the repeats)
  // The pointer in client pixels, from the last frame in which it was inside the screen.
  int32_t mouse_x = 0;
  int32_t mouse_y = 0;
  int32_t wheel = 0;  // wheel movement of the last mouse reading
};

// Rewritten by every frame.
extern InputState g_Input;

// Reads the devices (advancing the key repeat) and fills the record. A pointer outside the screen keeps the
// stored position, and hides the buttons from the down, pressed and repeat words (not from released, so a
// release outside still ends a press). A typed character sets INPUT_CHAR once.
void PollInput(InputState* out);
