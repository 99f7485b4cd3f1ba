#pragma once

#include <cstdint>
#include <vector>

#include "host/rect.h"
#include "host/window.h"

// What happens to windows, as the window system reports it: the desktop backend calls these from its event
// handlers; headless, tests call them in place of the player. Each only queues messages for PeekMessage (it
// never runs a window procedure), so any of them may run inside the window system's callbacks.
namespace host {

// The window became the active one, or stopped being (kActivate). A window becoming active makes the program
// active first; one that stops being lets go of every key and button held (host/input_device.h).
void ReportActivation(WindowHandle window, bool active, bool by_click = false);
// The program became active, or stopped being: kActivateApp to every window. Repeats change nothing.
void ReportApplicationActivation(bool active);
bool ApplicationActive();

// Part of the client area needs painting again (uncovered, shown): it joins the invalid rectangle.
void ReportExpose(WindowHandle window, const Rect& rect);
// The pointer moved to (x, y) in client coordinates (in full screen mapped back through the scaling, so
// outside the client rectangle over the bands); headless, this is also where GetCursorPos finds it.
void ReportPointerMove(WindowHandle window, int x, int y);
// The mouse itself, for the input devices (host/input_device.h): a button (0 left, 1 right, 2 middle)
// pressed or let go, movement in desktop pixels, the wheel turned (120 a notch, positive away).
void ReportMouseButton(int button, bool down);
void ReportMouseMotion(int dx, int dy);
void ReportMouseWheel(int delta);
// The close box, the window menu's Close, Alt+F4 from the window manager.
void ReportCloseRequest(WindowHandle window);

struct KeyReport {
  uint32_t code = 0;       // host::key code; 0 for a key that makes no message
  uint32_t scan_code = 0;  // the key's scan code (host/scan_code.h); 0 when it has none
  uint32_t modifiers = 0;  // host::modifier bits held
  char32_t character = 0;  // what a press types (0: nothing), for TranslateMessage
  bool down = true;
};
// The key's state for the input devices, and (with a code) kKeyDown/kKeyUp, or kSysKeyDown/kSysKeyUp with Alt
// held and for Alt and F10 themselves.
void ReportKey(WindowHandle window, const KeyReport& key);

// The player chose the menu item with this command (kCommand, high word 0). A grey item is never chosen.
void ReportMenuChoice(WindowHandle window, uint32_t id);

// Headless: the last pointer position reported, in desktop coordinates.
Point ReportedPointer();
// Headless: the monitors of the desktop, the primary first (by default one of 1920 × 1080 at 60 Hz). Not
// while a window is in full screen.
void SetHeadlessMonitors(const std::vector<MonitorInfo>& monitors);
std::vector<MonitorInfo> HeadlessMonitors();

}  // namespace host
