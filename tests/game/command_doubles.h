#pragma once

#include <functional>
#include <string>
#include <vector>

#include "script/command_type.h"
#include "script/scr_gui/game_script.h"

class GameCommand;
class ScriptCommand;

// Handler doubles for the game's own commands: in a HookedScript, a text line, choice, page break, TOF, END,
// END1, END2, SED or FLS runs the double a test has set for its type, logged, in place of the game's handler;
// without one, and for every other command, it runs as the game runs it.

// "MESSAGE あ", "SEL A あ", "PAGE", "TOF", ...
std::vector<std::string>& CommandLog();
std::vector<std::string> TakeCommandLog();

// Runs in place of the handler of the type (after logging); answers what the command answers.
using HandlerDouble = std::function<ScriptCommand*(GameCommand& command)>;
void SetHandlerDouble(CommandType type, HandlerDouble handler);

// Every double removed; the log emptied.
void ResetDoubles();

// A game script whose commands run the handler doubles set for their types.
class HookedScript : public GameScript {
 public:
  ScriptCommand* NewNode() override;
};
