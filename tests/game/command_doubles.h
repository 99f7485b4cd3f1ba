#pragma once

#include <functional>
#include <string>
#include <vector>

#include "script/command_type.h"

class GameCommand;
class ScriptCommand;

// Test doubles of what the game's command parts not built yet provide (the handlers of the text, choice,
// page and ending commands): each logs its call and does nothing else, unless a test puts its own handler
// in.

// "MESSAGE あ", "SEL A あ", "PAGE", ...
std::vector<std::string>& CommandLog();
std::vector<std::string> TakeCommandLog();

// Runs in place of the logging handler of the type (after logging); answers what the command answers.
using HandlerDouble = std::function<ScriptCommand*(GameCommand& command)>;
void SetHandlerDouble(CommandType type, HandlerDouble handler);
// Every handler back to logging; the log emptied.
void ResetDoubles();
