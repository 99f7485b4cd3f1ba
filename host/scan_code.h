#pragma once

#include <cstdint>

// Scan codes: how the input devices number the keys (host/input_device.h), as the PC keyboard sends them
// (set 1), the keys with the 0xE0 prefix at 0x80 and above. Those the program reads by name:
namespace host {
namespace scan {
constexpr uint8_t kEscape = 0x01;
constexpr uint8_t kReturn = 0x1C;
constexpr uint8_t kLeftControl = 0x1D;
constexpr uint8_t kLeftShift = 0x2A;
constexpr uint8_t kRightShift = 0x36;
constexpr uint8_t kNumpad7 = 0x47;
constexpr uint8_t kNumpad8 = 0x48;
constexpr uint8_t kNumpad9 = 0x49;
constexpr uint8_t kNumpad4 = 0x4B;
constexpr uint8_t kNumpad6 = 0x4D;
constexpr uint8_t kNumpad1 = 0x4F;
constexpr uint8_t kNumpad2 = 0x50;
constexpr uint8_t kNumpad3 = 0x51;
constexpr uint8_t kNumpad0 = 0x52;
constexpr uint8_t kF12 = 0x58;
constexpr uint8_t kNumpadEnter = 0x9C;
constexpr uint8_t kRightControl = 0x9D;
constexpr uint8_t kUp = 0xC8;
constexpr uint8_t kLeft = 0xCB;
constexpr uint8_t kRight = 0xCD;
constexpr uint8_t kDown = 0xD0;
}  // namespace scan

// The scan code of a Linux input (evdev) key code, as X reports it less 8; 0 for a key without one.
uint8_t ScanCodeOfEvdev(uint32_t evdev_code);

}  // namespace host
