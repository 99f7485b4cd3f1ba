#pragma once

#include <functional>
#include <string>
#include <vector>

// Test doubles of the dialogs and helpers that the start-up and the window procedure call and that other
// parts of the game will provide (the dialogs the title's screens open too are in dialog_doubles.h): each
// logs its call ("ApplyBgmVolume 1", "SetMessageSpeed 2", "ShowFlagDialog", ...) and answers what the test
// set, else a plain answer.
std::vector<std::string>& SpineLog();
std::vector<std::string> TakeSpineLog();

struct SpineDoubles {
  std::function<void(int on)> apply_bgm_volume;  // default: nothing
};
SpineDoubles& Doubles();
// Every double back to its plain answer, the log emptied, the mapped message speed and auto wait at their
// table's defaults (indices 2 and 3).
void ResetSpineDoubles();
