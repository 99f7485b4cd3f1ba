/*
 * Runs the control commands of a compiled script and keeps each command's argument chain. Execute
 * wraps RunControl, which does the work and answers the successor: the next command in the list, a
 * jump target or what the script resolves. Values are shared through g_Variables, while jumps go
 * through the owning script, so a command that jumps must be in a script's list before it runs.
 */
#include "script/script_command.h"

#include "core/random.h"
#include "core/slist.h"
#include "script/script_globals.h"
#include "script/script_util.h"
#include "script/text_script.h"
#include "script/variables.h"

namespace {

bool BeginsWithDigit(const char* text) { return *text >= '0' && *text <= '9'; }

// The number of commands of the type in a row from this one, counting no further than limit.
int CountRun(const ScriptCommand* command, CommandType type, int limit) {
  int count = 0;
  for (; command != nullptr && command->Type() == type && count < limit; command = command->NextCommand()) ++count;
  return count;
}

}  // namespace

ScriptCommand::~ScriptCommand() {
  while (arguments_ != nullptr) {
    // The link is unhooked first, since its next pointer must not be read once it is back in the
    // pool.
    ScriptArgLink* link = arguments_;
    arguments_ = link->next;
    FreeScriptArg(link->arg);
    PoolDelete(BlockPool12, link);
  }
}

ScriptCommand* ScriptCommand::Execute() {
  // An error raised here or in what this calls reports this command's line.
  try {
    return RunControl();
  } catch (const TextScript::ScriptError& error) {
    // The coded error is thrown anew with this line; ScriptError2 below is changed in place and
    // rethrown, which keeps its text. Other exceptions, such as the player's ScriptException, pass
    // through untouched.
    throw TextScript::ScriptError{line_, error.code};
  } catch (TextScript::ScriptError2& error) {
    error.line = line_;
    throw;
  }
}

ScriptCommand* ScriptCommand::JumpTo(const char* label) const {
  ScriptCommand* target = Script()->FindLabel(label);
  if (target == nullptr) ThrowMissingLabel(line_, label);
  return target;
}

ScriptCommand* ScriptCommand::RunControl() {
  switch (type_) {
    case CommandType::PST: {
      if (g_ScenePlayMode != 0) break;
      Variable* variable = g_Variables.Find(Arg(0));
      // An unknown variable starts at 0, so adding 5 to it gives 5. It is created before the
      // operand check and stays even when that check throws.
      if (variable == nullptr) variable = g_Variables.SetInt(Arg(0), 0);
      if (!BeginsWithDigit(Arg(1))) {
        TextScript::ScriptError2 error;
        throw FormatScriptError(error, line_, "数値を指定してください。");
      }
      // Unsigned arithmetic wraps on overflow, where signed addition would be undefined:
      // 2147483647 + 1 becomes -2147483648.
      const auto n = static_cast<uint32_t>(ParseNumber(Arg(1)));
      const auto value = static_cast<uint32_t>(variable->value);
      if (operator_ == '+') variable->value = static_cast<int32_t>(value + n);
      if (operator_ == '-') variable->value = static_cast<int32_t>(value - n);
      if (operator_ == '=') variable->value = static_cast<int32_t>(n);
      break;
    }
    case CommandType::JMP:
      return JumpTo(Arg(0));
    case CommandType::RJP: {
      // The limit of 4 tells exactly three from more: a run of four or longer stops counting at 4
      // and is refused.
      if (CountRun(this, CommandType::RJP, 4) != 3) {
        TextScript::ScriptError2 error;
        throw FormatScriptError(error, line_, "RJP: ジャンプ先を３つ指定してください。");
      }
      const ScriptCommand* chosen = this;
      // A remainder of 0 keeps this command and 2 steps on to the third, so the first of the three
      // decides for all.
      for (int k = Random() % 3; k > 0; --k) chosen = chosen->NextCommand();
      return JumpTo(chosen->Arg(0));
    }
    case CommandType::PJP: {
      if (g_ScenePlayMode != 0) break;
      const int32_t a = GetValue(Arg(0), 0), b = GetValue(Arg(1), 0);
      const bool holds = (operator_ == '<' && a < b) || (operator_ == '=' && a == b) || (operator_ == '>' && a > b);
      if (holds) return JumpTo(Arg(2));
      break;
    }
    case CommandType::RSP:
      g_Variables.SetInt(Arg(0), 0);
      break;
    case CommandType::RST:
    case CommandType::RSX: {
      const char letter = AsciiUpper(Arg(0)[0]);
      const bool same = type_ == CommandType::RST;
      g_Variables.ForEach([&](Variable& variable) {
        // RST clears the names that begin with the letter and RSX the others: for the letter A,
        // RST zeroes abc and RSX zeroes bcd.
        if ((AsciiUpper(variable.name[0]) == letter) == same) variable.value = 0;
      });
      break;
    }
    case CommandType::IVG:
      return Script()->ResolveJump(GetValue(Arg(0), 0));
    case CommandType::CLM: {
      const ScriptCommand* last = this;
      while (last->NextCommand() != nullptr && last->NextCommand()->Type() == CommandType::CLM)
        last = last->NextCommand();
      return last->NextCommand();
    }
    default:
      break;  // LGR, DON, the types that are never built, and all that the game runs
  }
  return NextCommand();
}

void ScriptCommand::AddArg(ScriptArg* arg) {
  ScriptArgLink* link = nullptr;
  try {
    // The argument belongs to this method from the call on, so it has to be freed when no link can
    // be had.
    link = PoolNew<ScriptArgLink>(BlockPool12);
  } catch (...) {
    FreeScriptArg(arg);
    throw;
  }
  link->arg = arg;
  arguments_ = SListAppend(arguments_, link);
}

const char* ScriptCommand::Arg(int32_t i) const {
  const ScriptArgLink* link = SListAt(arguments_, i);
  return link != nullptr ? link->arg->text.get() : nullptr;
}

int32_t ScriptCommand::ArgCount() const {
  int32_t count = 0;
  for (const ScriptArgLink* link = arguments_; link != nullptr; link = link->next) ++count;
  return count;
}

TextScript* ScriptCommand::Script() const { return static_cast<TextScript*>(Owner()); }
