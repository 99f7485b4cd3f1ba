#pragma once

#include <functional>
#include <string>
#include <vector>

#include "script/command_type.h"
#include "script/scr_gui/game_script.h"

class GameCommand;
class ScriptCommand;

// Test doubles of what the game's command parts not built yet provide (the handlers of the ending
// commands): each logs its call and does nothing else, unless a test puts its own handler in. The commands
// the game has built (text lines, choices, page breaks) run their handler double only in a HookedScript,
// and only when a test has set one.

// "MESSAGE あ", "SEL A あ", "PAGE", "TOF", ...
std::vector<std::string>& CommandLog();
std::vector<std::string> TakeCommandLog();

// Runs in place of the logging handler of the type (after logging); answers what the command answers.
using HandlerDouble = std::function<ScriptCommand*(GameCommand& command)>;
void SetHandlerDouble(CommandType type, HandlerDouble handler);

// Every handler back to logging; the log emptied.
void ResetDoubles();

// A game script whose text lines, choices and page breaks run the handler double set for their type,
// logged as the doubles log, in place of the game's own handler; without one, and for every other command,
// they run as the game runs them.
class HookedScript : public GameScript {
 public:
  ScriptCommand* NewNode() override;
};
