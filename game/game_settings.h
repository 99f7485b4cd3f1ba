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

// The other settings. g_DrawSpeed ("SkipFrame") is in game/frame_requests.h; g_SoundFreq, g_SoundPriority
// and g_StreamSize in platform/sound_settings.h.
extern int32_t g_RefreshRate;  // "RefreshRate": the refresh rate asked for in full screen; 0 the device's own
extern int32_t g_MessageWait;  // "MessageWait": the message-speed menu index 0..3 (0 fastest)
extern int32_t g_MessageSkip;  // "MessageSkip": the auto-wait menu index 0..4

// 1 when the display ended windowed (and while it never started): "FullScreen" is written back from it.
extern int32_t g_WindowedAtExit;
