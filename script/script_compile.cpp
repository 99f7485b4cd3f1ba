/*
 * Turns script text into the command list that a run walks. Compile points the reader at the text,
 * lets the parser fill the list, adds a final RETURN and then numbers the pages. Coded and
 * formatted script errors both end in a report with file and line.
 */
#include "core/diagnostics.h"
#include "core/exception_handle.h"
#include "script/script_command.h"
#include "script/script_error_table.h"
#include "script/script_parse.h"
#include "script/script_util.h"
#include "script/text_script.h"

TextScript* g_CompilingScript = nullptr;

void ScriptParseError(const char* message) {
  const TextScript& script = *g_CompilingScript;
  DebugPrintf("%s(%d): %s\n", script.FileName(), -1, message);
  throw ExceptionHandle().SetSource(script.FileName(), script.Line()).Format(0, nullptr, "%s", message);
}

int TextScript::Compile(const char* text, const char* file_name) {
  SetFileName(file_name);
  SetLexText(text);
  g_CompilingScript = this;
  // The destructor clears the pointer on every way out, thrown errors included.
  struct Done {
    ~Done() { g_CompilingScript = nullptr; }
  } done;
  try {
    ScriptParse(*this);
  } catch (const ScriptError& error) {
    ThrowScriptReport(FileName(), error.line, "Compile Error", ScriptErrorText(error.code));
  } catch (const ScriptError2& error) {
    ThrowScriptReport(FileName(), error.line, "Compile Error", error.text);
  }

  ScriptCommand* last = NewNode();
  last->SetType(CommandType::RETURN);
  Insert(nullptr, last);

  // Pages count from 1 in list order, and StartCommand looks them up by this number; a PAGE added
  // in the middle shifts all later ones.
  int32_t page = 0;
  for (ScriptCommand* command = FirstCommand(); command != nullptr; command = command->NextCommand())
    if (command->Type() == CommandType::PAGE) command->SetAux(++page);
  return 0;
}
