/*
 * Passes dirty-rectangle messages through a layer: collecting, committing and change notices go
 * down to the children, added rectangles go up to the parent. Hiding, showing or moving the layer
 * sends a change notice down.
 */
#include "graphics/layer.h"

#include "graphics/draw_node.h"
#include "graphics/matrix4.h"
#include "graphics/node_message.h"

int Layer::OnMessage(int code, intptr_t a, intptr_t b) {
  switch (code) {
    case NODE_COLLECTDIRTY:
      PlacementReset();
      AccumulateTransform(&accumulated);
      // Children compose on CurrentMatrix; Push and Pop keep this layer's transform from reaching
      // its siblings.
      CurrentMatrix.Push();
      ApplyTransform(&CurrentMatrix);
      ForEachChild([=](Node* child) { child->OnMessage(code, a, b); });
      CurrentMatrix.Pop();
      return 1;
    case NODE_COMMITDIRTY:
      ForEachChild([=](Node* child) { child->OnMessage(code, a, b); });
      return 1;
    case NODE_CHANGED:
      ForEachChild([=](Node* child) { child->OnMessage(code, a, 0); });
      return 1;
    case NODE_ADDDIRTYRECT:
      // Without a parent the rectangle is dropped, still answering 1.
      if (ContainerNode* const parent = Parent()) parent->OnMessage(code, a, b);
      return 1;
    default:
      return GroupNode::OnMessage(code, a, b);
  }
}

void Layer::SetFlags(unsigned mask, int on) {
  GroupNode::SetFlags(mask, on);
  if (mask == kVisible) OnMessage(NODE_CHANGED, DrawNode::kContentChanged, 0);
}

void Layer::SetPositionF(float x, float y) {
  GroupNode::SetPositionF(x, y);
  OnMessage(NODE_CHANGED, DrawNode::kMoved, 0);
}
