#pragma once

#include <cstdint>

// The keyboard and the mouse as devices that the program reads once a frame, rather than as messages. The
// keyboard is 256 key states numbered by the keys' scan codes (host/scan_code.h); the mouse is four button
// states and its movement since the previous reading. The window system feeds both from what the player does
// in the program's windows (host/window_events.h).
//
// They read only while the program is active. When it stops being, or its window hands the keyboard to
// another (a dialog), everything held counts as let go: those releases never reach the window. Main thread
// only.
namespace host {

// Opens the input devices for the program: 0, or the failure a test asked for (FailInputDevices).
uint32_t OpenInputDevices();
// Test seam: the next OpenInputDevices answers this result (0: no failure).
void FailInputDevices(uint32_t result);

// Whether the devices can be read now (the program is active).
bool AcquireInput();

// The high bit of state[code] is set while the key is held. False, and nothing written, when the devices
// cannot be read.
bool ReadKeyboard(uint8_t (&state)[256]);

struct MouseReading {
  int32_t x = 0;  // movement since the previous reading, in desktop pixels
  int32_t y = 0;
  int32_t wheel = 0;       // 120 a notch, positive away from the player
  uint8_t buttons[4] = {};  // high bit held: 0 left, 1 right, 2 middle, 3 the fourth
};
// False, and nothing taken, when the devices cannot be read.
bool ReadMouse(MouseReading* reading);

// For the window system's reports.
void FeedKey(uint8_t scan_code, bool down);
void FeedMouseButton(int button, bool down);
void FeedMouseMotion(int dx, int dy);
void FeedMouseWheel(int delta);
void ReleaseAllInput();

}  // namespace host
