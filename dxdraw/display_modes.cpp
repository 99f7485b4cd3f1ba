/*
 * Holds the mode list in a fixed array that Display::Init clears and refills and Display::FindMode
 * scans.
 */
#include "dxdraw/display_modes.h"

namespace {

host::DisplayMode modes[kMaxDisplayModes];
int mode_count = 0;

}  // namespace

void ClearDisplayModes() { mode_count = 0; }

int EnumModeProc(const host::DisplayMode& mode) {
  if (mode_count >= kMaxDisplayModes) return 0;
  modes[mode_count++] = mode;
  return mode_count < kMaxDisplayModes ? 1 : 0;
}

int DisplayModeCount() { return mode_count; }

// Not range-checked: the index must be from 0 to DisplayModeCount() - 1.
const host::DisplayMode& DisplayModeAt(int index) { return modes[index]; }
