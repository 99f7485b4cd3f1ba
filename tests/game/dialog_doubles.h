#pragma once

#include <functional>
#include <string>
#include <vector>

// Test doubles of the boxes and dialogs the title's screens open, which are built elsewhere: each logs its
// call ("YesNoBox <text>", "ShowSaveLoadDialog <mode>", "ShowSystemSettings", "ShowSoundSettings",
// "ShowHeroNameDialog"), runs the test's hook with that entry, and answers the next queued answer (YesNoBox
// 0, the save/load dialog -1 and the name dialog -1 when none is queued).
std::vector<std::string> TakeDialogLog();
void QueueDialogAnswer(int answer);
void SetDialogHook(std::function<void(const std::string& call)> hook);
// The log, the queue and the hook emptied.
void ResetDialogDoubles();
// A call of a double: logged, the hook run, the next queued answer or otherwise.
int DialogDoubleCall(const std::string& entry, int otherwise);
