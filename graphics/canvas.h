#pragma once

#include <cstdint>
#include <memory>

#include "core/rect.h"
#include "graphics/dirty_list.h"
#include "graphics/image_ref.h"
#include "graphics/layer.h"
#include "host/window_handle.h"

struct DrawContext;

// A layer that paints its subtree into a target image of its own: it collects the rectangles that changed
// below it, redraws the subtree clipped to them and presents them to a window. The Screen is the one canvas
// of the program.
class Canvas : public Layer {
 public:
  void Draw(DrawContext* context) override = 0;
  // Makes the target image of width × height. Answers 0 when it is made.
  virtual int CreateTarget(int width, int height) = 0;
  // A new image holding what the target holds; the caller owns the reference.
  virtual Image* CopyImage() = 0;

  // NODE_ADDDIRTYRECT (a: RECT*) adds the rectangle to the list. NODE_PAINTNOW (a: RECT*, b: the window)
  // adds the rectangle and paints at once into that window; the list keeps it, so the next paint repaints
  // it again. Other codes as a layer.
  int OnMessage(int code, intptr_t a, intptr_t b) override;

  // Repaints what the list holds, after the changed drawables have added their old and new rectangles (with
  // full set, the whole target): each rectangle, cut to the target, is cleared to transparent black, the
  // subtree is drawn into it and, when copy's low byte is set, it is presented to the window. Without a
  // context, one whose target is the canvas's serves. Nothing without a target (answers 0); else answers
  // the target's DC locks left.
  int Paint(host::WindowHandle window, int full, DrawContext* context, int copy);

  Image* Target() const { return target_.get(); }
  const RECT& TargetRect() const { return target_rect_; }
  // Frame skipping (used by the Screen): the canvas paints on one frame out of setting + 1.
  int SkipSetting() const { return skip_setting_; }
  int SkipCountdown() const { return skip_countdown_; }
  // Both skip words: the draw speed settings and the automatic speed write them together.
  void SetFrameSkip(int frames) {
    skip_setting_ = frames;
    skip_countdown_ = frames;
  }

 protected:
  // The list emptied with the canvas's mode word.
  void ResetList() { list_->Reset(list_mode_); }
  void SetTarget(ImageRef target, const RECT& rect) {
    target_ = std::move(target);
    target_rect_ = rect;
  }

  std::unique_ptr<DirtyList> list_ = std::make_unique<DirtyList>();
  int list_mode_ = 0;  // merging
  int skip_setting_ = 0;
  int skip_countdown_ = 0;

 private:
  ImageRef target_;
  RECT target_rect_{};
};
