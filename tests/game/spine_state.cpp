#include "tests/game/spine_state.h"

#include <chrono>

#include "game/frame_requests.h"
#include "game/game_settings.h"
#include "game/main_window_globals.h"
#include "game/program_options.h"
#include "host/menu.h"
#include "host/message_box.h"
#include "platform/sound_settings.h"

void ResetSettingsAndOptions() {
  g_Settings = GameSettings();
  g_DrawSpeed = 1;
  g_RefreshRate = g_SoundFreq = g_SoundPriority = 0;
  g_StreamSize = 4;
  g_MessageWait = 2;
  g_MessageSkip = 3;
  g_WindowedAtExit = 1;
  g_SelectDriver = g_UseArchives = g_DebugMode = g_NoMmx = 0;
  g_SoundEnabled = 1;
}

std::string CheckedAmong(uint32_t first, uint32_t last) {
  std::string ids;
  for (uint32_t id = first; id <= last; ++id) {
    const host::MenuItem* item = g_Menu != nullptr ? g_Menu->FindCommand(id) : nullptr;
    if (item != nullptr && item->checked) ids += (ids.empty() ? "" : " ") + std::to_string(id);
  }
  return ids;
}

std::vector<std::string> TakeBoxes() {
  std::vector<std::string> texts;
  for (const host::ShownMessageBox& box : host::TakeShownMessageBoxes()) texts.push_back(box.caption + ": " + box.text);
  return texts;
}

namespace {

std::string Hex(const uint8_t* bytes, size_t count) {
  static const char kDigits[] = "0123456789abcdef";
  std::string text;
  for (size_t i = 0; i < count; ++i) text += std::string{kDigits[bytes[i] >> 4], kDigits[bytes[i] & 15]};
  return text;
}

}  // namespace

std::string ScrambleSettingOf(const ArchiveScrambleTable& table) {
  return Hex(table.entry24, sizeof table.entry24) + Hex(table.entry32, sizeof table.entry32) +
         Hex(table.entry16, sizeof table.entry16) + Hex(table.names, sizeof table.names);
}

ClockTicker::ClockTicker(host::VirtualClock& clock)
    : thread_([this, &clock] {
        while (!stop_) {
          clock.Advance(20);
          std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
      }) {}

ClockTicker::~ClockTicker() {
  stop_ = true;
  thread_.join();
}
