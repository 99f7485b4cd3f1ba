/*
 * Clips the changed rectangle of a frame and passes it on, to the installed backend if there is
 * one, or else into per-window copies and a log in memory. All functions share the one Presenter
 * and take no lock. Rectangles that go through a backend leave no trace in the copies or the log.
 */
#include "host/present.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace host {
namespace {

struct KeptFrame {
  WindowHandle window = nullptr;
  PresentedFrame frame;
};

struct Presenter {
  PresentBackend backend = nullptr;
  std::vector<KeptFrame> frames;
  std::vector<PresentedRect> log;
};

Presenter& State() {
  static Presenter presenter;
  return presenter;
}

KeptFrame* Find(WindowHandle window) {
  for (KeptFrame& kept : State().frames)
    if (kept.window == window) return &kept;
  return nullptr;
}

// The window's frame, grown to width × height when smaller (what it showed stays in place).
PresentedFrame& FrameOf(WindowHandle window, int width, int height) {
  KeptFrame* kept = Find(window);
  if (!kept) {
    // push_back may move the vector's elements, so pointers from an earlier Find no longer hold;
    // kept is taken again from the new element.
    State().frames.push_back(KeptFrame{window, {}});
    kept = &State().frames.back();
  }
  PresentedFrame& frame = kept->frame;
  if (frame.width >= width && frame.height >= height) return frame;
  PresentedFrame grown;
  // Each side grows on its own and never shrinks: a 640 by 480 frame that receives one of 320 by
  // 600 becomes 640 by 600.
  grown.width = std::max(frame.width, width);
  grown.height = std::max(frame.height, height);
  grown.pixels.assign(static_cast<size_t>(grown.width) * static_cast<size_t>(grown.height), 0);
  // Copies row by row because a wider frame puts each row at a different offset. A new window has
  // height 0, so nothing is copied.
  for (int y = 0; y < frame.height; ++y)
    std::copy_n(&frame.pixels[static_cast<size_t>(y) * frame.width], frame.width,
                &grown.pixels[static_cast<size_t>(y) * grown.width]);
  frame = std::move(grown);
  return frame;
}

void Keep(WindowHandle window, const PixelView& view, const Rect& rect) {
  PresentedFrame& frame = FrameOf(window, view.width, view.height);
  // Present has already clipped the rectangle and refused empty ones, so the width is positive and
  // both rows hold it.
  const size_t bytes = static_cast<size_t>(rect.right - rect.left) * 4;
  for (int y = rect.top; y < rect.bottom; ++y)
    std::memcpy(&frame.pixels[static_cast<size_t>(y) * frame.width + rect.left],
                view.Row(y) + static_cast<ptrdiff_t>(rect.left) * 4, bytes);
  State().log.push_back(PresentedRect{window, rect});
}

}  // namespace

bool Present(WindowHandle window, const Bitmap& frame, const Rect& rect) {
  if (!window || frame.BitCount() != 32) return false;
  const PixelView view = frame.View();
  const Rect area{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, view.width),
                  std::min(rect.bottom, view.height)};
  if (area.right <= area.left || area.bottom <= area.top) return false;
  if (PresentBackend backend = State().backend)
    backend(window, view, area);
  else
    Keep(window, view, area);
  return true;
}

void SetPresentBackend(PresentBackend backend) { State().backend = backend; }

std::vector<PresentedRect> TakePresentedRects() {
  std::vector<PresentedRect> log;
  // The swap hands over the entries and leaves the shared log empty, so each rectangle is taken
  // once.
  log.swap(State().log);
  return log;
}

const PresentedFrame* PresentedFrameOf(WindowHandle window) {
  const KeptFrame* kept = Find(window);
  return kept ? &kept->frame : nullptr;
}

void ResetPresented() {
  // The backend stays installed; only what was recorded is dropped.
  State().frames.clear();
  State().log.clear();
}

}  // namespace host
