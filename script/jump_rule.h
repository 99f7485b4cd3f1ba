#pragma once

#include <cstdint>
#include <string>

#include "core/checked_node.h"

// One block of the jump table: the label a key goes to when every condition holds.
struct JumpRule : CheckedNode {
  static constexpr int32_t kMaxConditions = 8;

  struct Condition {
    std::string left;   // a number or a variable name, upper case
    std::string right;
    char op = 0;  // '=', '>', ']' (>=), '<', '[' (<=), '!' (<>); 0 never holds
  };

  int32_t key = 0;
  std::string label;  // upper case
  int32_t count = 0;  // conditions read
  Condition conditions[kMaxConditions];
};
