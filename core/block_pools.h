#pragma once

#include <cstddef>

#include "core/block_pool.h"

// The four global pools, made before main and destroyed after every other static object. Their names keep
// the element sizes of the 32-bit build; each is sized for the records it serves on this one, and every such
// record type asserts where it is declared that it is exactly that size, so the pools stay in use and the
// leak check after each game means something.
constexpr size_t kBlockPool24ElementSize = 16;  // ScriptArg
constexpr size_t kBlockPool12ElementSize = 16;  // ScriptArgLink
constexpr size_t kBlockPool16ElementSize = 24;  // Variable
constexpr size_t kBlockPool32ElementSize = 56;  // ScriptCommand, and the game's command records
constexpr size_t kBlockPoolElementsPerBlock = 4096;

extern BlockPool BlockPool24;
extern BlockPool BlockPool12;
extern BlockPool BlockPool16;
extern BlockPool BlockPool32;
