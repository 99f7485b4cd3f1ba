#pragma once

#include <cstdint>

#include "graphics/node.h"
#include "graphics/placement.h"

// A positioned leaf of the display tree; the base of every drawable and, with ContainerNode, of groups.
class PlacedNode : public virtual Node, public Placement {
 public:
  // NODE_CALLBACK runs the callback and answers 0; other codes as Node.
  int OnMessage(int code, intptr_t a, intptr_t b) override;
  // Runs the callback.
  void Update() override;

  void ToScreen(POINT* points, int count) override;
  void ToScreenRect(RECT& rect) override;
  void ToLocal(POINT* points, int count) override;
  void ToLocalRect(RECT& rect) override;

 protected:
  void RunCallback();
  // Before drawing or collecting: the matrix becomes CurrentMatrix and the accumulated transform the
  // identity, then the parent hands down what it accumulated in this traversal (NODE_GETTRANSFORM).
  void PlacementReset();
  // Where the position lands on the screen through the parents' transforms; `record` gets what the parents
  // accumulate (NODE_PARENTTRANSFORM).
  Point16 ScreenPosition(TransformRecord& record);
};
