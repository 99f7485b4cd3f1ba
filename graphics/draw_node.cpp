/*
 * Tracks what a drawing node must have repainted. Setters and messages gather change bits, a
 * collection reports the old and the new rectangle, and a commit then makes the new one the old. A
 * commit relies on the collection before it, which is where new_rect_ is worked out.
 */
#include "graphics/draw_node.h"

#include "graphics/container_node.h"
#include "graphics/dirty_list.h"
#include "graphics/float_to_int.h"
#include "graphics/node_message.h"

int DrawNode::OnMessage(int code, intptr_t a, intptr_t b) {
  switch (code) {
    case NODE_ATTACHED:
      SetChanged(kContentChanged);
      return 1;
    case NODE_DETACHED:
      if (!IsRectEmpty(last_rect_) && Parent())
        Parent()->OnMessage(NODE_ADDDIRTYRECT, reinterpret_cast<intptr_t>(&last_rect_), 0);
      return 1;
    case NODE_COLLECTDIRTY: {
      DirtyList& list = *reinterpret_cast<DirtyList*>(b);
      // The old place is reported as well, so that a moved or hidden node is cleared from where it
      // was.
      if (change_bits_ != 0 && !IsRectEmpty(last_rect_)) AddChangedRect(list, last_rect_);
      PlacementReset();
      // GetDrawRect may leave its output alone, so a stale rectangle must not remain here.
      new_rect_ = RECT{};
      GetDrawRect(reinterpret_cast<Canvas*>(a), &new_rect_);
      if (change_bits_ != 0 && !IsRectEmpty(new_rect_)) AddChangedRect(list, new_rect_);
      return 1;
    }
    case NODE_COMMITDIRTY:
      change_bits_ = 0;
      last_rect_ = new_rect_;
      return 1;
    case NODE_CHANGED:
      SetChanged(static_cast<int>(a));
      return 1;
    default:
      return PlacedNode::OnMessage(code, a, b);
  }
}

void DrawNode::SetFlags(unsigned mask, int on) {
  PlacedNode::SetFlags(mask, on);
  if (mask == kVisible) SetChanged(kContentChanged);
}

void DrawNode::SetPositionF(float x, float y) {
  PlacedNode::SetPositionF(x, y);
  SetChanged(kMoved);
}

void DrawNode::GetOrigin(RECT* out) {
  const int x = TruncateToInt(position.x);
  const int y = TruncateToInt(position.y);
  *out = RECT{x, y, x, y};
}

void DrawNode::GetDrawRect(Canvas* /*canvas*/, RECT* /*out*/) {}

void DrawNode::AddChangedRect(DirtyList& list, const RECT& drawn) { list.Add(drawn); }
