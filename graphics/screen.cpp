/*
 * Paints the window's target on frames where the countdown is 0, and makes or copies that target.
 */
#include "graphics/screen.h"

#include "graphics/draw_context.h"
#include "graphics/node_message.h"

void Screen::Draw(DrawContext* context) {
  if (skip_countdown_ == 0) {
    // Works on a copy, so the caller's context keeps its own target.
    DrawContext frame = context ? *context : DrawContext{};
    frame.target = Target();
    Paint(frame.window, 0, &frame, frame.window_copy);
    OnMessage(NODE_COMMITDIRTY, 0, 0);
    ResetList();
  }
  // A setting of 2 runs 2, 1, 0 after a painted frame, so one frame in three paints.
  skip_countdown_ = skip_countdown_ == 0 ? skip_setting_ : skip_countdown_ - 1;
}

int Screen::CreateTarget(int width, int height) {
  ImageRef image(CreateImage(32));
  const int made = image->Create(width, height);
  if (made) image->GetDC();
  SetTarget(std::move(image), RECT{0, 0, width, height});
  return made ? 0 : 1;
}

Image* Screen::CopyImage() { return Target() ? Target()->Clone(2, nullptr) : nullptr; }
