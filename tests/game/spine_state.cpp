/*
 * Puts the program-wide settings back, turns menu, message boxes and scramble table into plain
 * strings that a test can compare, and closes a started program from within. The closing works in
 * two steps: a hook in the sound double links a task, and that task acts in the first frame.
 */
#include "tests/game/spine_state.h"

#include "core/act.h"
#include "game/frame_requests.h"
#include "game/game_settings.h"
#include "game/main_window_globals.h"
#include "game/program_options.h"
#include "host/menu.h"
#include "host/message_box.h"
#include "host/window.h"
#include "platform/sound_settings.h"
#include "tests/game/spine_doubles.h"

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
    // Joined by single spaces, so two checked items show up as "40004 40005" and fail a comparison
    // with one id.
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
  // High half first: the byte 0x5A becomes "5a".
  for (size_t i = 0; i < count; ++i) text += std::string{kDigits[bytes[i] >> 4], kDigits[bytes[i] & 15]};
  return text;
}

}  // namespace

std::string ScrambleSettingOf(const ArchiveScrambleTable& table) {
  return Hex(table.entry24, sizeof table.entry24) + Hex(table.entry32, sizeof table.entry32) +
         Hex(table.entry16, sizeof table.entry16) + Hex(table.names, sizeof table.names);
}

namespace {

std::function<void()> looker;

int LookThenClose(ACT* task, int message, intptr_t, intptr_t) {
  // user2 marks the task as done: the look and the closing happen once, though the task goes on
  // being called each frame.
  if (message != ACTMSG_EXEC || task->user2 != 0) return 0;
  task->user2 = 1;
  if (looker) looker();
  // Set before the key is posted, so the answer is already there when the window handles it.
  g_QuitRequest = 1;  // "終了してもよろしいですか？" answered yes
  host::PostMessage(g_WindowHandle, host::msg::kChar, 'q', 0);
  return 0;
}

}  // namespace

void LookThenCloseAtTheFirstFrame(std::function<void()> look) {
  looker = std::move(look);
  // Takes the place of a hook set earlier, and one set later takes the place of this; then no look
  // happens.
  Doubles().apply_bgm_volume = [](int) { LinkACT(0, MakeACT(LookThenClose, nullptr)); };
}
