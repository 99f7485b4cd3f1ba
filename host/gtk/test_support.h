#pragma once

#include <cstdint>

#include "host/rect.h"
#include "host/window_handle.h"

// For the tests of the real window, under an X server with a window manager: what the tests need to find
// and drive the GTK widgets from outside with real input.
namespace host {
namespace gtk {

// Waits (pumping) until a window manager runs on the display; false after the milliseconds.
bool WaitForWindowManager(uint32_t timeout_ms);
// Pumps until the condition holds or the milliseconds pass; answers the condition.
template <typename Condition>
bool PumpUntil(uint32_t timeout_ms, Condition condition);
void PumpFor(uint32_t milliseconds);

// The X window of the window's toplevel, 0 when it has none yet.
unsigned long XWindowOf(WindowHandle window);
bool IsMapped(WindowHandle window);
bool IsActive(WindowHandle window);
// The window manager shows the window full screen.
bool IsShownFullScreen(WindowHandle window);
// Allocated sizes, in pixels: the client area's, and the menu bar's (0 without one).
Rect ClientAllocation(WindowHandle window);
int MenuBarHeight(WindowHandle window);
// Where on the screen the bar shows the popup title at the position, or the command item of an open popup;
// false while it is not on the screen.
bool MenuTitleScreenRect(WindowHandle window, int position, Rect* rect);
bool MenuCommandScreenRect(WindowHandle window, uint32_t id, Rect* rect);

template <typename Condition>
bool PumpUntil(uint32_t timeout_ms, Condition condition) {
  for (uint32_t waited = 0; !condition(); waited += 10) {
    if (waited >= timeout_ms) return false;
    PumpFor(10);
  }
  return true;
}

}  // namespace gtk
}  // namespace host
