#include "script/script_command.h"

#include "core/slist.h"
#include "script/text_script.h"

ScriptCommand::~ScriptCommand() {
  while (arguments_ != nullptr) {
    ScriptArgLink* link = arguments_;
    arguments_ = link->next;
    FreeScriptArg(link->arg);
    PoolDelete(BlockPool12, link);
  }
}

ScriptCommand* ScriptCommand::Execute() { return NextCommand(); }

void ScriptCommand::AddArg(ScriptArg* arg) {
  ScriptArgLink* link = nullptr;
  try {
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
