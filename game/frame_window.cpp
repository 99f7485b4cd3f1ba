/*
 * Stacks a half-transparent black canvas and an inset message window as two children, the canvas
 * added first.
 */
#include "game/frame_window.h"

#include "game/message_window.h"

namespace {

constexpr int16_t kFrameLevel = 128;  // half of what lies behind shows through

}  // namespace

FrameWindow::FrameWindow(int width, int height, int left, int right, int top, int bottom, int antiAliased)
    : frame_(new CanvasSprite32(width, height)),
      window_(new MessageWindow(width - left - right, height - top - bottom)) {
  frame_->blit.flags = BLEND_ALPHA;
  frame_->blit.level = kFrameLevel;
  frame_->CanvasImage().FillRect(nullptr, 0, 255);
  AddChild(frame_);

  window_->SetPositionF(static_cast<float>(left), static_cast<float>(top));
  window_->SetCursor(0, 0);
  AddChild(window_);
  // ORed in, so the bold and shadow bits set by the message window's own constructor stay on.
  if (antiAliased != 0) window_->SetStyle(window_->GetStyle() | TEXT_ANTIALIAS);
}
