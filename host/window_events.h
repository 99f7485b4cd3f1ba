#pragma once

#include <cstdint>

#include "host/rect.h"
#include "host/window_handle.h"

// What happens to windows, as the window system reports it: the desktop backend calls these from its event
// handlers; headless, tests call them in place of the player. Each only queues messages for PeekMessage (it
// never runs a window procedure), so any of them may run inside the window system's callbacks.
namespace host {

// The window became the active one, or stopped being (kActivate). A window becoming active makes the program
// active first.
void ReportActivation(WindowHandle window, bool active, bool by_click = false);
// The program became active, or stopped being: kActivateApp to every window. Repeats change nothing.
void ReportApplicationActivation(bool active);
bool ApplicationActive();

// Part of the client area needs painting again (uncovered, shown): it joins the invalid rectangle.
void ReportExpose(WindowHandle window, const Rect& rect);
// The pointer moved to (x, y) in client coordinates; headless, this is also where GetCursorPos finds it.
void ReportPointerMove(WindowHandle window, int x, int y);
// The close box, the window menu's Close, Alt+F4 from the window manager.
void ReportCloseRequest(WindowHandle window);

struct KeyReport {
  uint32_t code = 0;       // host::key code
  uint32_t scan_code = 0;  // the hardware's code for the key
  uint32_t modifiers = 0;  // host::modifier bits held
  char32_t character = 0;  // what a press types (0: nothing), for TranslateMessage
  bool down = true;
};
// kKeyDown/kKeyUp, or kSysKeyDown/kSysKeyUp with Alt held and for Alt and F10 themselves.
void ReportKey(WindowHandle window, const KeyReport& key);

// The player chose the menu item with this command (kCommand, high word 0). A grey item is never chosen.
void ReportMenuChoice(WindowHandle window, uint32_t id);

// Headless: the last pointer position reported, in desktop coordinates.
Point ReportedPointer();

}  // namespace host
