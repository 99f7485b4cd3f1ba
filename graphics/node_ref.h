#pragma once

#include <memory>

#include "graphics/node.h"

// Holds a display node and destroys it (detach, then delete) at the end of the scope, so that a screen
// left by an exception takes its sprites with it.
struct NodeDestroyer {
  void operator()(Node* node) const {
    if (node != nullptr) node->Destroy();
  }
};
template <class T>
using NodeRef = std::unique_ptr<T, NodeDestroyer>;
