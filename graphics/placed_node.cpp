/*
 * Runs a positioned node's callback and converts between its coordinates and the screen's.
 * Transforms come from the parent by message: PlacementReset takes over what a traversal has
 * accumulated, while ScreenPosition has the parents' transforms applied to a fresh matrix.
 */
#include "graphics/placed_node.h"

#include "graphics/container_node.h"
#include "graphics/node_message.h"

int PlacedNode::OnMessage(int code, intptr_t a, intptr_t b) {
  if (code != NODE_CALLBACK) return Node::OnMessage(code, a, b);
  RunCallback();
  return 0;
}

void PlacedNode::Update() { RunCallback(); }

void PlacedNode::RunCallback() {
  if (callback) callback(this);
}

void PlacedNode::PlacementReset() {
  // The parent gets the address of this pointer, so it can point the node at another matrix;
  // without a parent these defaults stand.
  matrix = &CurrentMatrix;
  accumulated = TransformRecord{};
  if (ContainerNode* const parent = Parent())
    parent->OnMessage(NODE_GETTRANSFORM, reinterpret_cast<intptr_t>(&matrix),
                      reinterpret_cast<intptr_t>(&accumulated));
}

Point16 PlacedNode::ScreenPosition(TransformRecord& record) {
  Matrix4 through_parents;
  record = TransformRecord{};
  if (ContainerNode* const parent = Parent())
    parent->OnMessage(NODE_PARENTTRANSFORM, reinterpret_cast<intptr_t>(&through_parents),
                      reinterpret_cast<intptr_t>(&record));
  return through_parents.TransformPoint(position);
}

namespace {

void MovePoints(POINT* points, int count, int dx, int dy) {
  for (int i = 0; i < count; ++i) {
    points[i].x += dx;
    points[i].y += dy;
  }
}

void MoveRectBy(RECT& rect, int dx, int dy) {
  rect.left += dx;
  rect.right += dx;
  rect.top += dy;
  rect.bottom += dy;
}

// Where the node's (0, 0) is on the screen, as its own ToScreen says.
POINT ScreenOrigin(Placement& placement) {
  // ToScreen is virtual, so a subclass that overrides it changes ToLocal and ToLocalRect with it;
  // ToScreenRect does not pass through here and needs its own override.
  POINT origin{};
  placement.ToScreen(&origin, 1);
  return origin;
}

}  // namespace

// With the position landing at (100, 50), the local point (3, 4) becomes (103, 54), and ToLocal
// takes it back.
void PlacedNode::ToScreen(POINT* points, int count) {
  TransformRecord record;
  const Point16 at = ScreenPosition(record);
  MovePoints(points, count, at.x, at.y);
}

void PlacedNode::ToScreenRect(RECT& rect) {
  TransformRecord record;
  const Point16 at = ScreenPosition(record);
  MoveRectBy(rect, at.x, at.y);
}

void PlacedNode::ToLocal(POINT* points, int count) {
  const POINT origin = ScreenOrigin(*this);
  MovePoints(points, count, -origin.x, -origin.y);
}

void PlacedNode::ToLocalRect(RECT& rect) {
  const POINT origin = ScreenOrigin(*this);
  MoveRectBy(rect, -origin.x, -origin.y);
}
