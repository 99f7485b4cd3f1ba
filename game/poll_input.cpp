/*
 * Turns the keyboard, mouse buttons, pointer, wheel and typed characters into one InputState per
 * call. PollInput refreshes the platform input first, because the queries after it read that
 * snapshot, then folds the table's keys into four bit masks. The pointer is read next and decides
 * whether the mouse buttons count.
 */
#include <iterator>

#include "game/frame_requests.h"
#include "game/input_state.h"
#include "game/main_window_globals.h"
#include "game/screen_size.h"
#include "host/window.h"
#include "platform/input.h"

InputState g_Input;

namespace {

struct KeyBit {
  int key;  // keyboard codes below 256, then the mouse buttons
  uint32_t bit;
};

// Scanned in this order.
constexpr KeyBit kKeyTable[] = {
    {kInputMouseLeft, INPUT_LBUTTON},
    {kInputMouseRight, INPUT_RBUTTON},
    {kInputMouseMiddle, INPUT_MBUTTON},
    {0xC8, INPUT_UP},        // DIK_UP
    {0xD0, INPUT_DOWN},      // DIK_DOWN
    {0xCB, INPUT_LEFT},      // DIK_LEFT
    {0xCD, INPUT_RIGHT},     // DIK_RIGHT
    {0x48, INPUT_UP},        // DIK_NUMPAD8
    {0x50, INPUT_DOWN},      // DIK_NUMPAD2
    {0x4B, INPUT_LEFT},      // DIK_NUMPAD4
    {0x4D, INPUT_RIGHT},     // DIK_NUMPAD6
    {0x9C, INPUT_ENTER},     // DIK_NUMPADENTER
    {0x1C, INPUT_ENTER},     // DIK_RETURN
    {0x01, INPUT_CANCEL},    // DIK_ESCAPE
    {0x52, INPUT_CANCEL},    // DIK_NUMPAD0
    {0x4F, INPUT_NUM1},      // DIK_NUMPAD1
    {0x51, INPUT_NUM3},      // DIK_NUMPAD3
    {0x47, INPUT_LSHIFT},    // DIK_NUMPAD7
    {0x2A, INPUT_LSHIFT},    // DIK_LSHIFT
    {0x49, INPUT_RSHIFT},    // DIK_NUMPAD9
    {0x36, INPUT_RSHIFT},    // DIK_RSHIFT
    {0x58, INPUT_QUIT},      // DIK_F12
    {0x1D, INPUT_LCTRL},     // DIK_LCONTROL
    {0x9D, INPUT_RCTRL},     // DIK_RCONTROL
};
static_assert(std::size(kKeyTable) == 24);

// The pointer in client pixels; false when it cannot be read.
bool ReadPointer(host::Point* point) {
  return host::GetCursorPos(point) && host::ScreenToClient(g_WindowHandle, point);
}

}  // namespace

void PollInput(InputState* out) {
  InputUpdate();

  out->down = out->pressed = out->released = out->repeat = 0;
  // Keys that share a bit are merged in each mask on its own: holding the up arrow while numpad 8
  // is let go sets INPUT_UP in both down and released.
  for (const KeyBit& entry : kKeyTable) {
    if (InputIsDown(entry.key)) out->down |= entry.bit;
    if (InputIsPressed(entry.key)) out->pressed |= entry.bit;
    if (InputIsReleased(entry.key)) out->released |= entry.bit;
    if (InputIsRepeat(entry.key)) out->repeat |= entry.bit;
  }

  host::Point point;
  // The read is tested first, since point holds nothing usable after a failure. Column 799 is
  // inside, column 800 is not.
  const bool inside = ReadPointer(&point) && point.x >= 0 && point.x < g_ScreenWidth && point.y >= 0 &&
                      point.y < g_ScreenHeight;
  // Outside the client area the fields keep what the caller's state already held.
  if (inside) {
    out->mouse_x = point.x;
    out->mouse_y = point.y;
  }

  InputMouse movement;
  InputGetMouse(&movement);
  out->wheel = movement.wheel;

  // The released bits stay, so a button pressed inside and let go outside is still reported.
  if (!inside) {
    out->down &= ~INPUT_MOUSEBUTTONS;
    out->pressed &= ~INPUT_MOUSEBUTTONS;
    out->repeat &= ~INPUT_MOUSEBUTTONS;
  }

  // Cleared once reported, so a typed character shows in one poll only.
  if (g_CharTyped != 0) {
    out->down |= INPUT_CHAR;
    g_CharTyped = 0;
  }
}
