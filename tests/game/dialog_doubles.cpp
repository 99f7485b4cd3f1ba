/*
 * Defines the dialog functions that the screens under test call, so linking this in place of the
 * real dialogs is enough to replace them. Log, answers and hook are shared by all of them and last
 * until ResetDialogDoubles.
 */
#include "tests/game/dialog_doubles.h"

#include <deque>

#include "script/scr_gui/save_load_dialog.h"
#include "script/scr_gui/settings_dialogs.h"

namespace {

std::vector<std::string> log;
std::deque<int> answers;
std::function<void(const std::string&)> hook;

}  // namespace

int DialogDoubleCall(const std::string& entry, int otherwise) {
  log.push_back(entry);
  // The hook runs before the queue is looked at, so it can still queue the answer to this very
  // call.
  if (hook) hook(entry);
  if (answers.empty()) return otherwise;
  const int answer = answers.front();
  answers.pop_front();
  return answer;
}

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

int ShowSaveLoadDialog(int mode) { return DialogDoubleCall("ShowSaveLoadDialog " + std::to_string(mode), -1); }
// Returning nothing, the two settings dialogs still take an answer off the queue if one is
// waiting.
void ShowSystemSettings() { DialogDoubleCall("ShowSystemSettings", 0); }
void ShowSoundSettings() { DialogDoubleCall("ShowSoundSettings", 0); }
int ShowHeroNameDialog() { return DialogDoubleCall("ShowHeroNameDialog", -1); }
