#pragma once

#include "host/window_events.h"

// A headless desktop of two monitors: the primary of 1280 × 1024 at an unknown rate, and "Wide", 1920 × 1080
// at 75 Hz, to its right.
inline void UseTwoHeadlessMonitors() {
  host::SetHeadlessMonitors({host::MonitorInfo{host::Rect{0, 0, 1280, 1024}, "", 0},
                             host::MonitorInfo{host::Rect{1280, 0, 3200, 1080}, "Wide", 75}});
}
