#pragma once

#include <cstdint>
#include <memory>

#include "core/block_pools.h"

// A named 32-bit integer of the script: an element of BlockPool16.
struct Variable {
  uint32_t hash = 0;               // HashName of the name upper-cased
  std::unique_ptr<char[]> name;    // in the case in which it was created
  int32_t value = 0;
};
static_assert(sizeof(Variable) == kBlockPool16ElementSize, "a Variable is one element of BlockPool16");
