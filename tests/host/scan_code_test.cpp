/*
 * Checks the mapping from Linux input codes to the game's keyboard scan codes. A single table
 * pairs codes with the byte ScanCodeOfEvdev must return, and one loop runs through it. A result of
 * 0 means there is no scan code, and it is expected for 0 itself, for an unused code and for a key
 * without one.
 */
#include "host/scan_code.h"

#include <gtest/gtest.h>

namespace {

// Linux input codes (linux/input-event-codes.h) of the keys the game reads, and their scan codes.
TEST(ScanCode, TheKeysTheGameReadsMapFromTheirLinuxCodes) {
  struct Case {
    uint32_t evdev;
    uint8_t scan;
    const char* what;
  } const cases[] = {
      {1, host::scan::kEscape, "Escape"},
      {28, host::scan::kReturn, "Enter"},
      {29, host::scan::kLeftControl, "left Control"},
      {42, host::scan::kLeftShift, "left Shift"},
      {54, host::scan::kRightShift, "right Shift"},
      {71, host::scan::kNumpad7, "numpad 7"},
      {72, host::scan::kNumpad8, "numpad 8"},
      {73, host::scan::kNumpad9, "numpad 9"},
      {75, host::scan::kNumpad4, "numpad 4"},
      {77, host::scan::kNumpad6, "numpad 6"},
      {79, host::scan::kNumpad1, "numpad 1"},
      {80, host::scan::kNumpad2, "numpad 2"},
      {81, host::scan::kNumpad3, "numpad 3"},
      {82, host::scan::kNumpad0, "numpad 0"},
      {88, host::scan::kF12, "F12"},
      {96, host::scan::kNumpadEnter, "numpad Enter, not Enter"},
      {97, host::scan::kRightControl, "right Control, not left"},
      {103, host::scan::kUp, "Up, not numpad 8"},
      {105, host::scan::kLeft, "Left"},
      {106, host::scan::kRight, "Right"},
      {108, host::scan::kDown, "Down"},
      {30, 0x1E, "A"},
      {57, 0x39, "Space"},
      {0, 0, "no key"},
      {84, 0, "a code Linux leaves unused"},
      {240, 0, "a key the keyboard has no scan code for"},
  };
  // EXPECT lets the loop go on after a mismatch, so one run names each wrong row by its text.
  for (const Case& c : cases) EXPECT_EQ(host::ScanCodeOfEvdev(c.evdev), c.scan) << c.what;
}

}  // namespace
