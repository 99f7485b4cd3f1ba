/*
 * Runs a compiled script from its start or from a page and turns the way it ended into a number
 * for the caller. Run resets the state, finds the first command and then lets each command name
 * its successor until one answers null. Script errors go out as reports, while the player's
 * interruptions choose the result.
 */
#include "core/diagnostics.h"
#include "core/exception_handle.h"
#include "script/jump_rule.h"
#include "script/script_command.h"
#include "script/script_error_table.h"
#include "script/script_exception.h"
#include "script/script_globals.h"
#include "script/script_util.h"
#include "script/text_script.h"
#include "script/variables.h"

int32_t g_CurrentPage = 0;
int32_t g_ScenePlayMode = 0;

void TextScript::Reset() {
  g_CurrentPage = 0;
  for (const CheckedNode* node = jump_rules_.Head(); node != nullptr; node = node->Next()) {
    const JumpRule& rule = *static_cast<const JumpRule*>(node);
    // Both sides of each condition are declared before the first command runs; the second bound
    // keeps a larger count inside the conditions array.
    for (int32_t i = 0; i < rule.count && i < JumpRule::kMaxConditions; ++i) {
      DeclareVariable(rule.conditions[i].left.c_str(), 0);
      DeclareVariable(rule.conditions[i].right.c_str(), 0);
    }
  }
}

ScriptCommand* TextScript::StartCommand(int page) const {
  if (page == -1) return FirstCommand();
  for (ScriptCommand* command = FirstCommand(); command != nullptr; command = command->NextCommand()) {
    if (command->Type() != CommandType::PAGE || command->Aux() != page) continue;
    if (command->NextCommand() == nullptr) break;
    // The run starts behind the PAGE, which is not executed, so its number is noted here. Run
    // calls this after Reset, which would otherwise set it back to 0.
    g_CurrentPage = page;
    return command->NextCommand();
  }
  ScriptError2 error;
  throw FormatScriptError(error, page, "再開できるページが見つかりません");
}

int TextScript::Run(int page) {
  Reset();
  int result = 0;
  try {
    for (ScriptCommand* command = StartCommand(page); command != nullptr;) {
      current_command_ = command;
      command = command->Execute();
    }
  } catch (const ScriptError& error) {
    ThrowScriptReport(FileName(), error.line, "Runtime Error", ScriptErrorText(error.code));
  } catch (const ScriptError2& error) {
    ThrowScriptReport(FileName(), error.line, "Runtime Error", error.text);
  } catch (const ExceptionHandle& error) {
    // The program's end request ends the game quietly; any other error leaves its trace first.
    if (error.type != 1) DebugPrintException(error);
    result = 0;
  } catch (const ScriptException& interruption) {
    switch (interruption.code) {
      case SCRIPTEXC_TITLE:
      case SCRIPTEXC_LOAD:
        SavePageVariables();
        // 0 already means a plain end, so the codes move up by one: title 0 gives 1 and load 1
        // gives 2.
        result = interruption.code + 1;
        break;
      case SCRIPTEXC_BACK:
        result = 3;  // the game resumes from the start of the current page; nothing is saved
        break;
      default:
        result = 0;
    }
  }
  EndRun();
  return result;
}

ScriptCommand* TextScript::FindLabel(const char* name) const {
  for (ScriptCommand* command = FirstCommand(); command != nullptr; command = command->NextCommand()) {
    if (command->Type() != CommandType::LAB || !EqualsIgnoreCase(command->Arg(0), name)) continue;
    // The answer is the PAGE and not the label, so a jump runs the page break too.
    auto* before = static_cast<ScriptCommand*>(command->Prev());
    if (before == nullptr || before->Type() != CommandType::PAGE) {
      ScriptError2 error;
      // When a command's jump led here, Execute replaces the label's line with that of the jump.
      throw FormatScriptError(error, command->Line(), "ラベルの直前にページ区切りがありません");
    }
    return before;
  }
  return nullptr;
}
