#pragma once

#include "core/rect.h"
#include "host/window_handle.h"

// The screen as the game window repaints it: the Screen of graphics/ repaints a rectangle of the window from
// its back image (its NODE_PAINTNOW).
class WindowScreen {
 public:
  virtual ~WindowScreen() = default;

  virtual void PaintNow(const RECT& rect, host::WindowHandle window) = 0;
};
