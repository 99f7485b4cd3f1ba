#pragma once

#include "graphics/canvas_sprite.h"
#include "graphics/layer.h"

class MessageWindow;

// A box on the screen: a frame image that halves what lies behind it, with a message window inset by four
// margins above it. Both are children of the box and leave with it (Node::Destroy).
class FrameWindow : public Layer {
 public:
  // The frame width × height, black at opacity 255, blended at level 128; the message window
  // (width − left − right) × (height − top − bottom) at (left, top), anti-aliased when asked.
  FrameWindow(int width, int height, int left, int right, int top, int bottom, int antiAliased);

  CanvasSprite32* Frame() const { return frame_; }
  MessageWindow* Window() const { return window_; }

  int32_t openCloseMode = 0;  // 0: opening and closing take effect at once
  int32_t speedFactor = 0;    // multiplied into the per-character delay by the text lines

 private:
  CanvasSprite32* frame_ = nullptr;
  MessageWindow* window_ = nullptr;
};
