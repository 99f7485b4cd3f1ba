#pragma once

#include "host/module.h"
#include "host/window_handle.h"

// What InputInit is given: the program, its window, and the length of one auto-repeat step in seconds.
struct InputParams {
  InputParams() = default;

  host::InstanceHandle instance = nullptr;
  host::WindowHandle window = nullptr;
  float tick = 1.0f / 60.0f;
};
