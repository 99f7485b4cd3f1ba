#pragma once

#include <cstdint>

#include "host/window.h"

// A window class whose procedure is Window::StaticWindowProc. The owner may change fields of the record
// between Init and Register.
class WindowClass {
 public:
  // Redrawn when resized either way, the kept instance, the application icon, the arrow cursor, a white
  // background, no class menu.
  void Init(const char* class_name);
  // The class atom, or 0 when the class could not be registered.
  uint16_t Register();

  host::WindowClassInfo info;
};
