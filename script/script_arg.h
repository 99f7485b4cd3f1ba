#pragma once

#include <cstdint>
#include <memory>

#include "core/block_pools.h"

// One argument of a command: an element of BlockPool24.
struct ScriptArg {
  int32_t kind = 0;  // 1: text, the only kind the compiler makes
  std::unique_ptr<char[]> text;
};
static_assert(sizeof(ScriptArg) == kBlockPool24ElementSize, "ScriptArg is one element of BlockPool24");

// A link of a command's argument chain: an element of BlockPool12.
struct ScriptArgLink {
  ScriptArgLink* next = nullptr;
  ScriptArg* arg = nullptr;
};
static_assert(sizeof(ScriptArgLink) == kBlockPool12ElementSize, "ScriptArgLink is one element of BlockPool12");

// An argument of the kind with a heap copy of text, from BlockPool24.
ScriptArg* MakeScriptArg(int32_t kind, const char* text);
// Destroys the argument and gives its element back.
void FreeScriptArg(ScriptArg* arg);
