#pragma once

#include <functional>
#include <string>
#include <vector>

#include "script/script_command.h"
#include "script/text_script.h"

// A receiver for tests: its commands come from BlockPool32, as the game's do, and every command that the
// game runs (messages, pictures, sounds, page breaks...) is logged as "TYPE ARG ARG" instead of shown; the
// control commands run as the interpreter runs them.
class RecordingScript : public TextScript {
 public:
  ScriptCommand* NewNode() override;
  void EndRun() override { ++end_runs; }

  std::vector<std::string> log;
  int end_runs = 0;
  // Called with each command the game would run, before it is logged: a test throws from it to interrupt.
  std::function<void(const ScriptCommand&)> on_command;
};

// The name of a command type ("PAGE", "MESSAGE"), or its code for the unnamed ones.
std::string CommandTypeName(CommandType type);

// Compiles text as "test.txt" into a fresh script, with the jump table first when one is given.
std::unique_ptr<RecordingScript> CompileScript(const std::string& text, const char* jump_table = nullptr);
