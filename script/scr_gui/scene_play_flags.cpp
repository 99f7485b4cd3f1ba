/*
 * Keeps a list of distinct flag names, matched without regard to ASCII case. AddScenePlayFlag asks
 * IsScenePlayFlagSet first, so a second "ev01" after "EV01" adds nothing.
 */
#include <cstring>

#include "core/diagnostics.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/system_data.h"
#include "script/script_util.h"

int GameScript::IsScenePlayFlagSet(const char* name) const {
  if (name == nullptr) return 0;
  for (const std::string& flag : scene_play_flags_)
    if (EqualsIgnoreCase(flag.c_str(), name)) return 1;
  return 0;
}

void GameScript::AddScenePlayFlag(const char* name) {
  if (name == nullptr || IsScenePlayFlagSet(name)) return;
  const size_t length = std::strlen(name);
  if (length == 0 || length > kMaxSystemListName) {
    DebugPrintf("SFS: scene flag '%s' is not kept: names are 1 to %zu bytes\n", name, kMaxSystemListName);
    return;
  }
  std::string flag(name, length);
  // Stored in upper case, whatever case the script used.
  for (char& c : flag) c = AsciiUpper(c);
  scene_play_flags_.push_back(std::move(flag));
}

void GameScript::FreeScenePlayFlags() {
  scene_play_flags_.clear();
  // Makes room for 256 names ahead, so adding up to that many does not reallocate the list.
  scene_play_flags_.reserve(256);
}
