/*
 * Builds command arguments in their pool and frees them.
 */
#include "script/script_arg.h"

#include <cstring>

// The text is copied before the pool element is taken, so a failed copy leaves no element to give
// back.
ScriptArg* MakeScriptArg(int32_t kind, const char* text) {
  const size_t size = std::strlen(text) + 1;
  std::unique_ptr<char[]> copy(new char[size]);
  std::memcpy(copy.get(), text, size);
  ScriptArg* arg = PoolNew<ScriptArg>(BlockPool24);
  arg->kind = kind;
  arg->text = std::move(copy);
  return arg;
}

void FreeScriptArg(ScriptArg* arg) { PoolDelete(BlockPool24, arg); }
