#pragma once

#include "host/display_device.h"

// The display modes the device listed (at most 1024), in its order.
constexpr int kMaxDisplayModes = 1024;

void ClearDisplayModes();
// Appends the mode; answers 0 to stop the enumeration once the list is full.
int EnumModeProc(const host::DisplayMode& mode);
int DisplayModeCount();
const host::DisplayMode& DisplayModeAt(int index);
