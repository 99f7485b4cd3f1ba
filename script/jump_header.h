#pragma once

#include <string>

#include "core/checked_node.h"

// One of the twenty header lines of the jump table: the label a key goes to when no rule holds.
struct JumpHeader : CheckedNode {
  std::string name;  // upper case; may be empty
};
