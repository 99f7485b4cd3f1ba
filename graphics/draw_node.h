#pragma once

#include <cstdint>

#include "core/rect.h"
#include "graphics/placed_node.h"

class Canvas;
class DirtyList;

// A node that draws: it keeps change bits and the screen rectangle it covered at the last paint, and works
// out the one it covers now whenever a canvas collects, so that only what changed is repainted. It takes
// part in repainting only under layers, which carry the dirty-rectangle messages down.
class DrawNode : public PlacedNode {
 public:
  // Change bits.
  static constexpr int kMoved = 1;
  static constexpr int kImageChanged = 8;  // only the content of the image shown changed
  static constexpr int kContentChanged = 16;  // content or visibility

  // NODE_ATTACHED marks the node changed; NODE_DETACHED hands the parent the rectangle last drawn, so that
  // it is repainted; NODE_COLLECTDIRTY adds the last and the new rectangle of a changed node to the list;
  // NODE_COMMITDIRTY makes the new rectangle the last and clears the bits; NODE_CHANGED adds bits. Other
  // codes as a placed node.
  int OnMessage(int code, intptr_t a, intptr_t b) override;
  // As any node; a change of visibility alone (mask 1) marks the content changed.
  void SetFlags(unsigned mask, int on) override;
  // Moves the node and marks it moved.
  void SetPositionF(float x, float y) override;

  // The empty rectangle at the position, truncated to ints.
  virtual void GetOrigin(RECT* out);
  // The screen rectangle the node covers now, through the transforms of the traversal in progress; here
  // nothing (out stays as given).
  virtual void GetDrawRect(Canvas* canvas, RECT* out);
  virtual void SetChanged(int bits) { change_bits_ |= bits; }

  int ChangeBits() const { return change_bits_; }
  const RECT& LastRect() const { return last_rect_; }
  const RECT& NewRect() const { return new_rect_; }

 protected:
  // Hands the list what must be repainted of a rectangle the changed node covered or covers: all of it.
  virtual void AddChangedRect(DirtyList& list, const RECT& drawn);

  int change_bits_ = 0;
  RECT last_rect_{};  // screen pixels, as drawn at the last paint
  RECT new_rect_{};   // recomputed at every collection
};
