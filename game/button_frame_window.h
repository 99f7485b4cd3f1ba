#pragma once

#include <cstdint>

#include "core/rect.h"
#include "game/frame_window.h"

class Sprite;

// The message box: a frame window with five buttons of the system image down its right edge (backlog, skip,
// auto, quick save, quick load), its children, which leave with it. The hit rectangles are on the screen,
// for the box placed at (0, 400).
class ButtonFrameWindow : public FrameWindow {
 public:
  static constexpr int kBackLog = 0;
  static constexpr int kSkip = 1;
  static constexpr int kAuto = 2;
  static constexpr int kQuickSave = 3;
  static constexpr int kQuickLoad = 4;
  static constexpr int kButtonCount = 5;

  // The levels of a button's alpha blend: idle, and under the pointer or with its mode on.
  static constexpr int16_t kIdleLevel = 128;
  static constexpr int16_t kLitLevel = 255;

  // The frame window with these size and margins, not anti-aliased, then the buttons, idle.
  ButtonFrameWindow(int width, int height, int left, int right, int top, int bottom);
  // A box deleted without Destroy still takes its children.
  ~ButtonFrameWindow() override;

  Sprite* Button(int index) const { return buttons_[index]; }
  const RECT* HitRects() const { return hitRects_; }
  // The button's level, its change marked.
  void SetButtonLevel(int index, int16_t level);

 private:
  Sprite* buttons_[kButtonCount] = {};
  RECT hitRects_[kButtonCount] = {};
};
