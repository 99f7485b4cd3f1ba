#pragma once

#include <cstdint>

// The pixel conversions shared by loading, blitting and saving. 16 bits: RGB555, bit 15 set = transparent.
// 32 bits: 0xTTRRGGBB, transparency 0 = opaque.

inline constexpr uint16_t kFlagBit16 = 0x8000;

// 8-bit channels to RGB555, each shifted right by 3; bit 15 clear.
inline uint16_t Rgb555(uint8_t blue, uint8_t green, uint8_t red) {
  return static_cast<uint16_t>((red >> 3) << 10 | (green >> 3) << 5 | blue >> 3);
}

// A 5-bit channel widened to 8 bits: v × 8 + v mod 8, so 31 gives 255 and 16 gives 128.
inline uint8_t Widen5(uint32_t v) { return static_cast<uint8_t>(v * 8 + v % 8); }

// A 16-bit pixel as a 32-bit one: every channel widened, transparency 255 when bit 15 is set, else 0.
inline uint32_t Pixel16To32(uint16_t v) {
  const uint32_t transparency = v & kFlagBit16 ? 0xFF000000u : 0u;
  return transparency | uint32_t{Widen5(v >> 10 & 31)} << 16 | uint32_t{Widen5(v >> 5 & 31)} << 8 |
         Widen5(v & 31);
}
