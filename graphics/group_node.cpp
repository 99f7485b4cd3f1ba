/*
 * Makes a group of nodes act as one: its position, scale and matrix apply to its children when
 * they are drawn or hit-tested, and messages let others read or build up the transform.
 */
#include "graphics/group_node.h"

#include "graphics/float_to_int.h"
#include "graphics/matrix4.h"
#include "graphics/node_message.h"

int GroupNode::OnMessage(int code, intptr_t a, intptr_t b) {
  switch (code) {
    case NODE_CALLBACK:
      RunCallback();
      return 0;
    case NODE_GETTRANSFORM:
      if (a) *reinterpret_cast<Matrix4**>(a) = matrix;
      if (b) *reinterpret_cast<TransformRecord*>(b) = accumulated;
      return 0;
    case NODE_PARENTTRANSFORM:
      // The parent goes first, so transforms are applied from the outermost group inwards.
      if (ContainerNode* const parent = Parent()) parent->OnMessage(code, a, b);
      ApplyTransform(reinterpret_cast<Matrix4*>(a));
      AccumulateTransform(reinterpret_cast<TransformRecord*>(b));
      return 0;
    case NODE_HITTEST:
      return HitTest(*reinterpret_cast<POINT*>(a), *reinterpret_cast<Node**>(b));
    default:
      return ContainerNode::OnMessage(code, a, b);
  }
}

// The point stays in this group's coordinates when a child answers; rotation and scale play no part.
int GroupNode::HitTest(POINT& point, Node*& result) {
  // An invisible group hides its children from the test and leaves point and result as given.
  if (!IsVisible()) return 0;
  const int dx = TruncateToInt(position.x);
  const int dy = TruncateToInt(position.y);
  point.x -= dx;
  point.y -= dy;
  result = nullptr;
  const intptr_t a = reinterpret_cast<intptr_t>(&point);
  const intptr_t b = reinterpret_cast<intptr_t>(&result);
  // The search runs from the last child back, so of overlapping children the later one answers.
  for (Node* child = LastChild(); child; child = child->PrevSibling()) {
    child->OnMessage(NODE_HITTEST, a, b);
    if (result) return 1;
  }
  // The same truncated offsets are added back, so a miss returns the point exactly as it came,
  // ready for the next sibling.
  point.x += dx;
  point.y += dy;
  return 0;
}

void GroupNode::Update() {
  VisitChildren([this] { RunCallback(); }, [](Node* child) { child->Update(); });
}

void GroupNode::Draw(DrawContext* context) {
  if (!IsVisible()) return;
  PlacementReset();
  AccumulateTransform(&accumulated);
  CurrentMatrix.Push();
  ApplyTransform(&CurrentMatrix);
  ContainerNode::Draw(context);  // may end with this group deleted by a child
  // Balances the push, so that nodes drawn afterwards do not inherit this group's transform.
  CurrentMatrix.Pop();
}

void GroupNode::GetBounds(RECT& bounds) {
  TransformRecord record;
  const Point16 at = ScreenPosition(record);
  bounds.left = at.x;
  bounds.top = at.y;
  // Both scales multiply before truncation: width 25 at scales 0.5 and 3 gives 37.5, so 37.
  bounds.right = at.x + TruncateToInt(width_ * record.scale.x * scale.x);
  bounds.bottom = at.y + TruncateToInt(height_ * record.scale.y * scale.y);
}
