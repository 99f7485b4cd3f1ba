#pragma once

#include "graphics/canvas.h"

// The canvas over the whole window: a 32-bit target the size of the client area, drawn once a frame by the
// frame step through the root node, painting one frame out of skip setting + 1, and repainted at once on the
// window's paint request (NODE_PAINTNOW).
class Screen : public Canvas {
 public:
  // On a painting frame: paints what changed into the target with the context's window and copy flag,
  // commits every drawable's new rectangle and empties the list. Then counts the frame down.
  void Draw(DrawContext* context) override;
  // A 32-bit target of width × height whose DC stays made for its life. Answers 0 when made, 1 when the
  // pixels cannot be made (the Screen then paints nothing visible).
  int CreateTarget(int width, int height) override;
  // A copy of the whole target; null without one.
  Image* CopyImage() override;
};
