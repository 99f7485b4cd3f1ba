/*
 * Loads and saves the settings in the SORVIND section of an ini file, driven by one table whose
 * rows pair a key and a default text with a reader and a writer. ReadSettings passes each row's
 * text to its reader, which fills g_Settings or a separate global, and then returns the "Options"
 * text for the caller. WriteSettings asks each writer for the text to store; a few writers take
 * the current state from elsewhere rather than the variable their reader set. ReadArchiveScramble
 * stands apart from the table and installs its data only when the whole value is valid.
 */
#include "game/settings_file.h"

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/archive_scramble.h"
#include "core/diagnostics.h"
#include "core/sjis.h"
#include "game/frame_requests.h"
#include "game/game_settings.h"
#include "host/profile.h"
#include "platform/sound_settings.h"
#include "script/scr_gui/layout_text.h"
#include "script/scr_gui/message_speed.h"

GameSettings g_Settings;
int32_t g_RefreshRate = 0;
// An index into kMessageSpeedItems, so the reader must hold it to 0 to 3. g_MessageSkip likewise
// indexes kAutoWaitItems, from 0 to 4.
int32_t g_MessageWait = 2;
int32_t g_MessageSkip = 3;
// Stays 1 unless the display's teardown stores another state, so a run that never had a display
// saves FullScreen as "0".
int32_t g_WindowedAtExit = 1;

namespace {

constexpr const char* kSection = "SORVIND";
constexpr size_t kValueSize = 256;  // values up to 255 bytes

// A decimal number as atoi reads it (blanks first, a sign, the digits, anything after them ignored), held
// to the range of int.
int Decimal(const char* text) {
  // Text without digits gives 0. The range tests matter where long is wider than int; elsewhere
  // strtol has already stopped at the same limits.
  const long value = std::strtol(text, nullptr, 10);
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// Negative values (and, for the menu indices, values past their table) become the default.
int32_t AtLeastZero(const char* text, int32_t fallback) {
  // Text that is no number reads as 0, which is not negative, so it gives 0 and not the fallback.
  const int value = Decimal(text);
  return value < 0 ? fallback : value;
}
// last is itself allowed: with last 3 and fallback 2, "3" stays 3 while "4" and "-1" become 2.
int32_t MenuIndex(const char* text, int32_t last, int32_t fallback) {
  const int value = Decimal(text);
  return value < 0 || value > last ? fallback : value;
}

// Wraps instead of clamping: 300 becomes 44 and -1 becomes 255.
uint8_t LowByte(int value) { return static_cast<uint8_t>(value & 0xFF); }
// Keeps the number, not just on or off: "2" is held as 2, and Flag writes it back as "1".
uint8_t Switch(const char* text) { return LowByte(Decimal(text)); }
// Negative values become 0 before the byte is cut, so "-5" gives 0 and not 251.
uint8_t Level(const char* text) { return LowByte(AtLeastZero(text, 0)); }

std::string Flag(uint8_t value) { return value != 0 ? "1" : "0"; }
std::string Number(int value) { return std::to_string(value); }

// One row of the settings file, in the order rows are read and written.
struct Setting {
  const char* key;
  // Goes through the same reader as a stored value, so it must be text that reader understands.
  const char* default_text;
  void (*read)(const char* text);
  std::string (*write)();
};

// In the first row only the exact text "1" means full screen, so the default "2" starts in a
// window. Its writer turns g_WindowedAtExit round and ignores g_Settings.full_screen.
const Setting kSettings[] = {
    {"FullScreen", "2", [](const char* text) { g_Settings.full_screen = std::strcmp(text, "1") == 0 ? 1 : 0; },
     [] { return std::string(g_WindowedAtExit != 0 ? "0" : "1"); }},
    {"DisplaySpeed", "0", [](const char* text) { g_Settings.display_speed = Switch(text); },
     [] { return Flag(g_Settings.display_speed); }},
    {"TextSkip1", "1", [](const char* text) { g_Settings.text_skip1 = Switch(text); },
     [] { return Flag(g_Settings.text_skip1); }},
    {"TextSkip2", "1", [](const char* text) { g_Settings.text_skip2 = Switch(text); },
     [] { return Flag(g_Settings.text_skip2); }},
    // Components the text does not give keep the default's.
    {"BaseColor", "64,64,240,160",
     [](const char* text) {
       // Repeats the row's default text and must change with it. "10,20" gives 10, 20, 240, 160.
       int rgba[4] = {64, 64, 240, 160};
       ScanIntList(text, rgba, 4);
       g_Settings.base_red = LowByte(rgba[0]);
       g_Settings.base_green = LowByte(rgba[1]);
       g_Settings.base_blue = LowByte(rgba[2]);
       g_Settings.base_alpha = LowByte(rgba[3]);
     },
     [] {
       return Number(g_Settings.base_red) + "," + Number(g_Settings.base_green) + "," + Number(g_Settings.base_blue) +
              "," + Number(g_Settings.base_alpha);
     }},
    {"FontName", "ＭＳ 明朝",
     [](const char* text) { SjisCopy(g_Settings.font_name, sizeof g_Settings.font_name, text); },
     [] { return std::string(g_Settings.font_name); }},
    {"EnableVoice", "1", [](const char* text) { g_Settings.enable_voice = Level(text); },
     [] { return Number(g_Settings.enable_voice); }},
    {"EnableBgm", "1", [](const char* text) { g_Settings.enable_bgm = Level(text); },
     [] { return Number(g_Settings.enable_bgm); }},
    {"EnableSe", "1", [](const char* text) { g_Settings.enable_se = Level(text); },
     [] { return Number(g_Settings.enable_se); }},
    {"MainVolume", "50", [](const char* text) { g_Settings.main_volume = Level(text); },
     [] { return Number(g_Settings.main_volume); }},
    {"BgmVolume", "50", [](const char* text) { g_Settings.bgm_volume = Level(text); },
     [] { return Number(g_Settings.bgm_volume); }},
    {"VoiceVolume", "50", [](const char* text) { g_Settings.voice_volume = Level(text); },
     [] { return Number(g_Settings.voice_volume); }},
    {"SeVolume", "50", [](const char* text) { g_Settings.se_volume = Level(text); },
     [] { return Number(g_Settings.se_volume); }},
    {"SkipFrame", "1", [](const char* text) { g_DrawSpeed = AtLeastZero(text, 1); }, [] { return Number(g_DrawSpeed); }},
    {"RefreshRate", "0", [](const char* text) { g_RefreshRate = AtLeastZero(text, 0); },
     [] { return Number(g_RefreshRate); }},
    {"SoundFreq", "0", [](const char* text) { g_SoundFreq = AtLeastZero(text, 0); }, [] { return Number(g_SoundFreq); }},
    {"SoundPriority", "0", [](const char* text) { g_SoundPriority = AtLeastZero(text, 0); },
     [] { return Number(g_SoundPriority); }},
    {"StreamSize", "4", [](const char* text) { g_StreamSize = AtLeastZero(text, 4); },
     [] { return Number(g_StreamSize); }},
    {"MessageWait", "2", [](const char* text) { g_MessageWait = MenuIndex(text, 3, 2); },
     [] { return Number(GetMessageSpeedIndex()); }},
    {"MessageSkip", "3", [](const char* text) { g_MessageSkip = MenuIndex(text, 4, 3); },
     [] { return Number(GetAutoWaitIndex()); }},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Fills the bytes from pairs of hexadecimal digits at text; false at the first pair that is not one.
bool ReadHex(const char*& text, uint8_t* bytes, size_t count) {
  // text is a reference and moves on with each pair, so the next call continues where this one
  // stopped. The final zero of a short text is no digit and ends the loop; bytes stored before
  // that stay changed.
  for (size_t i = 0; i < count; ++i, text += 2) {
    const int high = HexDigit(text[0]);
    // The second character is looked at only after a valid first one, so nothing past the final
    // zero is read.
    const int low = high < 0 ? -1 : HexDigit(text[1]);
    if (low < 0) return false;
    // "3F" gives 3 << 4 | 15 = 63.
    bytes[i] = static_cast<uint8_t>(high << 4 | low);
  }
  return true;
}

}  // namespace

std::string ReadSettings(const char* ini_path) {
  char text[kValueSize];
  for (const Setting& setting : kSettings) {
    // A length of 0 also covers a key that is present but empty, which would otherwise read as 0
    // in the numeric rows.
    if (host::GetProfileString(ini_path, kSection, setting.key, setting.default_text, text, sizeof text) == 0)
      SjisCopy(text, sizeof text, setting.default_text);
    setting.read(text);
  }
  host::GetProfileString(ini_path, kSection, "Options", "", text, sizeof text);
  return text;
}

void WriteSettings(const char* ini_path) {
  // "Options" and "ArchiveScramble" have no row here, so they are read but not written.
  for (const Setting& setting : kSettings) host::WriteProfileString(ini_path, kSection, setting.key, setting.write().c_str());
}

void ReadArchiveScramble(const char* ini_path) {
  ArchiveScrambleTable table;
  // Two digits for each byte of the four tables.
  constexpr size_t kDigits = 2 * (sizeof table.entry24 + sizeof table.entry32 + sizeof table.entry16 + sizeof table.names);
  char text[kDigits + 2];  // one more digit than the table takes shows a value that is too long
  const size_t length = host::GetProfileString(ini_path, kSection, "ArchiveScramble", "", text, sizeof text);
  // Without a value the built-in table stays, and nothing is logged.
  if (length == 0) return;
  const char* at = text;
  // The digits hold the tables in exactly this order. The length is tested first, and a bad digit
  // further on spoils only the local table, never the one in use.
  if (length != kDigits || !ReadHex(at, table.entry24, sizeof table.entry24) ||
      !ReadHex(at, table.entry32, sizeof table.entry32) || !ReadHex(at, table.entry16, sizeof table.entry16) ||
      !ReadHex(at, table.names, sizeof table.names)) {
    DebugPrintf("sorvind.ini: ArchiveScramble is not %zu hexadecimal digits; the built-in table stays.\n", kDigits);
    return;
  }
  SetArchiveScramble(table);
}
