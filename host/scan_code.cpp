#include "host/scan_code.h"

namespace host {

uint8_t ScanCodeOfEvdev(uint32_t evdev_code) {
  // Up to F12 the two numberings agree: both come from the PC keyboard's own codes.
  if (evdev_code >= 1 && evdev_code <= 88 && evdev_code != 84 && evdev_code != 85) return static_cast<uint8_t>(evdev_code);
  struct Pair {
    uint16_t evdev;
    uint8_t scan;
  } static const kExtended[] = {
      {89, 0x73},   // the Japanese "ろ" key
      {92, 0x79},   // 変換
      {93, 0x70},   // カタカナ/ひらがな
      {94, 0x7B},   // 無変換
      {96, 0x9C},   // numpad Enter
      {97, 0x9D},   // right Control
      {98, 0xB5},   // numpad /
      {99, 0xB7},   // Print Screen
      {100, 0xB8},  // right Alt
      {102, 0xC7},  // Home
      {103, 0xC8},  // Up
      {104, 0xC9},  // Page Up
      {105, 0xCB},  // Left
      {106, 0xCD},  // Right
      {107, 0xCF},  // End
      {108, 0xD0},  // Down
      {109, 0xD1},  // Page Down
      {110, 0xD2},  // Insert
      {111, 0xD3},  // Delete
      {119, 0xC5},  // Pause
      {124, 0x7D},  // ¥
      {125, 0xDB},  // left Windows key
      {126, 0xDC},  // right Windows key
      {127, 0xDD},  // the menu key
  };
  for (const Pair& pair : kExtended)
    if (pair.evdev == evdev_code) return pair.scan;
  return 0;
}

}  // namespace host
