#pragma once

#include "host/window_handle.h"

// The display as the game window drives it: the display of dxdraw/ answers these. Its primary surface is
// the part the window system can take away; the window restores it when painted or reactivated.
class WindowDisplay {
 public:
  virtual ~WindowDisplay() = default;

  virtual bool IsWindowed() const = 0;
  // A primary surface exists and reports itself lost.
  virtual bool IsPrimaryLost() const = 0;
  virtual void RestorePrimary() = 0;
  // 1: to full screen, 0: to windowed; a failed switch ends windowed.
  virtual void SwitchMode(int full_screen) = 0;
  // The window the display serves.
  virtual host::WindowHandle DisplayWindow() const = 0;
};
