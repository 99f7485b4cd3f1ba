#include "game/button_frame_window.h"

#include "game/system_image.h"
#include "graphics/sprite.h"

namespace {

// The buttons' cells: 48 × 24, one under the other in the system image, at x 752 from y 288.
constexpr int kButtonWidth = 48;
constexpr int kButtonHeight = 24;
constexpr int kCellLeft = 752;
constexpr int kCellTop = 288;
// Where the buttons stand in the box, and the box's place on the screen that the hit rectangles assume.
constexpr int kButtonLeft = 752;
constexpr int kButtonTop = 40;
constexpr int kBoxTop = 400;

}  // namespace

ButtonFrameWindow::ButtonFrameWindow(int width, int height, int left, int right, int top, int bottom)
    : FrameWindow(width, height, left, right, top, bottom, 0) {
  for (int k = 0; k < kButtonCount; ++k) {
    SpriteCell cell;
    cell.width = kButtonWidth;
    cell.height = kButtonHeight;
    const int cellTop = kCellTop + kButtonHeight * k;
    cell.source = RECT{kCellLeft, cellTop, kCellLeft + kButtonWidth, cellTop + kButtonHeight};
    Sprite* const button = new Sprite(g_SystemImage, &cell, BLIT_SRCTRANS | BLEND_ALPHA);
    const int y = kButtonTop + kButtonHeight * k;
    button->SetPositionF(static_cast<float>(kButtonLeft), static_cast<float>(y));
    button->blit.level = kIdleLevel;
    button->SetChanged(DrawNode::kContentChanged);
    AddChild(button);
    buttons_[k] = button;
    hitRects_[k] = RECT{kButtonLeft, kBoxTop + y, kButtonLeft + kButtonWidth, kBoxTop + y + kButtonHeight};
  }
}

ButtonFrameWindow::~ButtonFrameWindow() {
  while (Node* const child = LastChild()) child->Destroy();
}

void ButtonFrameWindow::SetButtonLevel(int index, int16_t level) {
  Sprite* const button = buttons_[index];
  if (button->blit.level == level) return;
  button->blit.level = level;
  button->SetChanged(DrawNode::kContentChanged);
}
