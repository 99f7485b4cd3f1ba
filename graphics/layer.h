#pragma once

#include <cstdint>

#include "graphics/group_node.h"

// A group that carries the dirty-rectangle messages between a canvas and the drawables below it, under its
// transform. Plain groups do not pass them on, so everything that is drawn sits under layers.
class Layer : public GroupNode {
 public:
  // NODE_COLLECTDIRTY goes to every child under this layer's transform; NODE_COMMITDIRTY and NODE_CHANGED go
  // to every child; NODE_ADDDIRTYRECT goes up to the parent. Other codes as a group.
  int OnMessage(int code, intptr_t a, intptr_t b) override;
  // As any node; a change of visibility alone (mask 1) marks every drawable below changed.
  void SetFlags(unsigned mask, int on) override;
  // Moves the layer and marks every drawable below moved.
  void SetPositionF(float x, float y) override;
};
