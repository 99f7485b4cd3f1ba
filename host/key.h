#pragma once

#include <cstdint>

// Key codes of key messages and accelerators: letters and digits are their upper-case ASCII codes.
namespace host {
namespace key {
constexpr uint32_t kBack = 0x08;
constexpr uint32_t kTab = 0x09;
constexpr uint32_t kReturn = 0x0D;
constexpr uint32_t kShift = 0x10;
constexpr uint32_t kControl = 0x11;
constexpr uint32_t kAlt = 0x12;
constexpr uint32_t kPause = 0x13;
constexpr uint32_t kEscape = 0x1B;
constexpr uint32_t kSpace = 0x20;
constexpr uint32_t kPageUp = 0x21;
constexpr uint32_t kPageDown = 0x22;
constexpr uint32_t kEnd = 0x23;
constexpr uint32_t kHome = 0x24;
constexpr uint32_t kLeft = 0x25;
constexpr uint32_t kUp = 0x26;
constexpr uint32_t kRight = 0x27;
constexpr uint32_t kDown = 0x28;
constexpr uint32_t kInsert = 0x2D;
constexpr uint32_t kDelete = 0x2E;
constexpr uint32_t k0 = 0x30;  // to 0x39
constexpr uint32_t kA = 0x41;  // to 0x5A
constexpr uint32_t kNumpad0 = 0x60;  // to 0x69
constexpr uint32_t kF1 = 0x70;  // to kF24 = 0x87
constexpr uint32_t kF10 = 0x79;
constexpr uint32_t kF24 = 0x87;
}  // namespace key

// The lparam of a key message: repeat count 1, the hardware scan code in bits 16-23, Alt held in bit 29, and
// in a key-up bits 30 and 31.
constexpr intptr_t KeyLparam(uint32_t scan_code, bool alt, bool up) {
  return static_cast<intptr_t>(1u | ((scan_code & 0xFFu) << 16) | (alt ? 1u << 29 : 0u) | (up ? 3u << 30 : 0u));
}

// The code of a key name as the resources write it ("F10", "Return", "Z", "5"), or 0.
uint32_t KeyCodeOfName(const char* name);

}  // namespace host
