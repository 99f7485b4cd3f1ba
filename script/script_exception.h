#pragma once

#include <cstdint>

// The player's interruption of a run, thrown by value; TextScript::Run turns it into its result.
struct ScriptException {
  int32_t code = 0;
};

constexpr int32_t SCRIPTEXC_TITLE = 0;  // back to the title
constexpr int32_t SCRIPTEXC_LOAD = 1;   // load a saved game
constexpr int32_t SCRIPTEXC_BACK = 2;   // step back
constexpr int32_t SCRIPTEXC_ABORT = 3;  // abort the text output in progress
