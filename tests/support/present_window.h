#pragma once

#include "host/window_handle.h"

// Window handles to present to in tests. The headless presenter tells windows apart by their handle and never
// looks inside one, so no window has to exist.
inline host::WindowHandle PresentWindow(int index = 0) {
  static char tags[4];
  return reinterpret_cast<host::WindowHandle>(&tags[index]);
}
