#pragma once

#include <cstdint>

// The player's settings of "sorvind.ini" that the game reads while it runs; the settings dialogs edit a
// copy and replace the record after OK.
struct GameSettings {
  static constexpr int kFontNameSize = 32;

  uint8_t full_screen = 0;    // 1 asks for full screen at start-up
  uint8_t display_speed = 0;  // nonzero: transitions skipped
  uint8_t text_skip1 = 1;     // nonzero: skipping stops at a page not read before
  uint8_t text_skip2 = 1;     // nonzero: a choice cancels skip and auto mode
  // The colour and opacity of the message window's background.
  uint8_t base_red = 64;
  uint8_t base_green = 64;
  uint8_t base_blue = 240;
  uint8_t base_alpha = 160;
  char font_name[kFontNameSize] = "ＭＳ 明朝";  // Shift-JIS, NUL-terminated: the message font
  uint8_t enable_voice = 1;
  uint8_t enable_bgm = 1;
  uint8_t enable_se = 1;
  uint8_t main_volume = 50;  // 0..100
  uint8_t bgm_volume = 50;
  uint8_t voice_volume = 50;
  uint8_t se_volume = 50;
};

extern GameSettings g_Settings;
