/*
 * Replaces sound, message speed and dialog calls with functions that append one text per call to a
 * shared log. The two setters also remember their index, which the getters answer without a log
 * entry. Log, hook and indices are global to the test program, so a test starts from a reset and
 * takes the log afterwards to see what was called and in which order.
 */
#include "tests/game/spine_doubles.h"

#include "script/scr_gui/debug_window.h"
#include "script/scr_gui/message_speed.h"
#include "script/scr_gui/settings_dialogs.h"
#include "script/scr_gui/sound_volume.h"

namespace {

std::vector<std::string> log;
SpineDoubles doubles;
int message_speed_index = 2;
int auto_wait_index = 3;

void Log(const std::string& entry) { log.push_back(entry); }
void Log(const std::string& name, int value) { log.push_back(name + " " + std::to_string(value)); }

}  // namespace

std::vector<std::string>& SpineLog() { return log; }

std::vector<std::string> TakeSpineLog() {
  std::vector<std::string> taken;
  // The swap leaves the log empty, so a second take holds just the later calls.
  taken.swap(log);
  return taken;
}

SpineDoubles& Doubles() { return doubles; }

void ResetSpineDoubles() {
  doubles = SpineDoubles();
  log.clear();
  message_speed_index = 2;
  auto_wait_index = 3;
}

void ApplyBgmVolume(int on) {
  Log("ApplyBgmVolume", on);
  // Logged before the hook runs, so the entry is there even when the hook throws.
  if (doubles.apply_bgm_volume) doubles.apply_bgm_volume(on);
}
void ApplyVoiceVolume(int on) { Log("ApplyVoiceVolume", on); }
void ApplySeVolume(int on) { Log("ApplySeVolume", on); }

void SetMessageSpeed(int index) {
  Log("SetMessageSpeed", index);
  message_speed_index = index;
}
int GetMessageSpeedIndex() { return message_speed_index; }
void SetAutoWait(int index) {
  Log("SetAutoWait", index);
  auto_wait_index = index;
}
int GetAutoWaitIndex() { return auto_wait_index; }

int ShowFlagDialog() {
  Log("ShowFlagDialog");
  return -1;
}
void ShowDebugWindow() { Log("ShowDebugWindow"); }

