#pragma once

#include <cstdint>

#include "graphics/container_node.h"
#include "graphics/placed_node.h"

// A placed container: its children are drawn and hit-tested in its coordinates. The root of the display
// tree is one; layers, canvases and the Screen derive from it.
class GroupNode : public PlacedNode, public ContainerNode {
 public:
  // NODE_CALLBACK runs the callback; NODE_GETTRANSFORM hands a child this group's matrix and accumulated
  // transform; NODE_PARENTTRANSFORM applies the ancestors', then this group's transform; NODE_HITTEST asks
  // the children, topmost first, for a point moved into the group's coordinates. Other codes as the container.
  int OnMessage(int code, intptr_t a, intptr_t b) override;
  // The callback, then every child.
  void Update() override;
  // Nothing while hidden; else the children under this group's transform composed on CurrentMatrix.
  void Draw(DrawContext* context) override;
  // From where the position lands on the screen, width × height scaled by the group's and its ancestors'
  // scales.
  void GetBounds(RECT& bounds) override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  void SetSize(int width, int height) {
    width_ = static_cast<uint16_t>(width);
    height_ = static_cast<uint16_t>(height);
  }

 private:
  int HitTest(POINT& point, Node*& result);

  uint16_t width_ = 0;
  uint16_t height_ = 0;
};
