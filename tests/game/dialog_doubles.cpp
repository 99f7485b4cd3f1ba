#include "tests/game/dialog_doubles.h"

#include <deque>

#include "script/scr_gui/message_boxes.h"
#include "script/scr_gui/save_load_dialog.h"
#include "script/scr_gui/settings_dialogs.h"

namespace {

std::vector<std::string> log;
std::deque<int> answers;
std::function<void(const std::string&)> hook;

int Call(const std::string& entry, int otherwise) {
  log.push_back(entry);
  if (hook) hook(entry);
  if (answers.empty()) return otherwise;
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

}  // namespace

std::vector<std::string> TakeDialogLog() {
  std::vector<std::string> taken;
  taken.swap(log);
  return taken;
}

void QueueDialogAnswer(int answer) { answers.push_back(answer); }
void SetDialogHook(std::function<void(const std::string&)> h) { hook = std::move(h); }

void ResetDialogDoubles() {
  log.clear();
  answers.clear();
  hook = nullptr;
}

int YesNoBox(const char* text) { return Call(std::string("YesNoBox ") + text, 0); }
int ShowSaveLoadDialog(int mode) { return Call("ShowSaveLoadDialog " + std::to_string(mode), -1); }
void ShowSystemSettings() { Call("ShowSystemSettings", 0); }
void ShowSoundSettings() { Call("ShowSoundSettings", 0); }
int ShowHeroNameDialog() { return Call("ShowHeroNameDialog", -1); }
