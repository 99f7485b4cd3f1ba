#pragma once

#include <cstdint>

#include "core/block_pools.h"
#include "core/node_list.h"
#include "script/command_type.h"
#include "script/script_arg.h"

class TextScript;

// One compiled command, an element of its script's command list, with its arguments in source order.
// Destroying a command gives every argument and link back to its pool.
class ScriptCommand : public ListNode {
 public:
  explicit ScriptCommand(int32_t line) : line_(line) {}
  ~ScriptCommand() override;

  // Runs this command and answers the command to run next, or null to end the run.
  virtual ScriptCommand* Execute();

  int32_t Line() const { return line_; }
  CommandType Type() const { return type_; }
  char Operator() const { return operator_; }
  int32_t Aux() const { return aux_; }
  void SetType(CommandType type) { type_ = type; }
  void SetOperator(char op) { operator_ = op; }
  void SetAux(int32_t aux) { aux_ = aux; }

  // Takes the argument and appends it to the chain.
  void AddArg(ScriptArg* arg);
  const ScriptArgLink* Arguments() const { return arguments_; }
  // The text of argument i (from 0); null past the last one.
  const char* Arg(int32_t i) const;
  int32_t ArgCount() const;

  // The script whose list holds this command (null until the command is appended).
  TextScript* Script() const;
  // The command after this one in the script, or null after the last one.
  ScriptCommand* NextCommand() const { return static_cast<ScriptCommand*>(Next()); }

 private:
  ScriptCommand* RunControl();
  // The PAGE command in front of the label; throws the missing-label error with this command's line.
  ScriptCommand* JumpTo(const char* label) const;

  // The whole game is one script, so the source line keeps 32 bits.
  int32_t line_ = 0;
  CommandType type_ = CommandType::RETURN;
  char operator_ = 0;  // '=', '+', '-' of PST; '=', '<', '>' of PJP
  int32_t aux_ = 0;    // the page number of a PAGE command
  ScriptArgLink* arguments_ = nullptr;
};
static_assert(sizeof(ScriptCommand) == kBlockPool32ElementSize, "a command record is one element of BlockPool32");
