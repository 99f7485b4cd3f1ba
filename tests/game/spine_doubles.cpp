#include "tests/game/spine_doubles.h"

#include "graphics/image32.h"
#include "script/scr_gui/brand_screen.h"
#include "script/scr_gui/debug_window.h"
#include "script/scr_gui/load_slot.h"
#include "script/scr_gui/manual_screen.h"
#include "script/scr_gui/message_speed.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/save_load_dialog.h"
#include "script/scr_gui/script_image.h"
#include "script/scr_gui/settings_dialogs.h"
#include "script/scr_gui/sound_volume.h"
#include "script/scr_gui/timed_message.h"
#include "script/scr_gui/title_screen.h"
#include "script/variables.h"

int32_t g_PrologueSkip = 0;
int32_t g_ResumePage = -1;

namespace {

std::vector<std::string> log;
SpineDoubles doubles;
int message_speed_index = 2;
int auto_wait_index = 3;
int images_alive = 0;

void Log(const std::string& entry) { log.push_back(entry); }
void Log(const std::string& name, int value) { log.push_back(name + " " + std::to_string(value)); }

// An image that counts itself.
class CountedImage : public Image32 {
 public:
  CountedImage() { ++images_alive; }
  ~CountedImage() override { --images_alive; }
};

}  // namespace

std::vector<std::string>& SpineLog() { return log; }

std::vector<std::string> TakeSpineLog() {
  std::vector<std::string> taken;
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

int ScriptImagesAlive() { return images_alive; }

int TitleScreen() {
  Log("TitleScreen");
  return doubles.title_screen ? doubles.title_screen() : 0;
}

void BrandScreen() {
  Log("BrandScreen");
  if (doubles.brand_screen) doubles.brand_screen();
}

void ManualScreen() { Log("ManualScreen"); }

void ReadSaveFile(int slot) {
  Log("ReadSaveFile", slot);
  if (doubles.read_save_file) {
    doubles.read_save_file(slot);
  } else {
    g_ResumePage = -1;
  }
}

void ResetVariables() {
  Log("ResetVariables");
  g_Variables.Clear();
}

void ResetPageVariables() {
  Log("ResetPageVariables");
  g_PageVariables.Clear();
}

void SetLoadSlot(int index) {
  Log("SetLoadSlot", index);
  g_LoadSlot = index;
}

void ApplyBgmVolume(int on) {
  Log("ApplyBgmVolume", on);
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

int ShowSaveLoadDialog(int mode) {
  Log("ShowSaveLoadDialog", mode);
  return doubles.save_load_dialog ? doubles.save_load_dialog(mode) : -1;
}
void ShowSystemSettings() { Log("ShowSystemSettings"); }
void ShowSoundSettings() { Log("ShowSoundSettings"); }
int ShowHeroNameDialog() {
  Log("ShowHeroNameDialog");
  return -1;
}
int ShowFlagDialog() {
  Log("ShowFlagDialog");
  return -1;
}
void ShowTimedMessage(const char* text, uint32_t milliseconds) {
  Log(std::string("ShowTimedMessage ") + text, static_cast<int>(milliseconds));
}
void ShowDebugWindow() { Log("ShowDebugWindow"); }

Image* LoadScriptImage(Archive*, const char* base, int quiet) {
  Log(std::string("LoadScriptImage ") + base, quiet);
  Image* image = new CountedImage;
  image->Create(4, 4);
  return image;
}
