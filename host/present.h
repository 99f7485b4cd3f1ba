#pragma once

#include <cstdint>
#include <vector>

#include "host/bitmap.h"
#include "host/pixel_view.h"
#include "host/rect.h"
#include "host/window_handle.h"

// Presenting frames. The program draws every frame in software into a bitmap of its own and copies only the
// changed rectangle to the window (the BitBlt of its dirty rectangle). Present copies that rectangle now, to
// the same place in the window's client area. The window keeps every pixel presented to it, so that it can
// repaint an exposed part from them even while the program does not draw (a modal dialog runs). Main
// thread only.
namespace host {

// Copies `rect` of the frame (32 bits a pixel: blue, green, red and a byte the window does not show) to the
// window. Frame and client area share their coordinates, top-down; the rectangle is clipped to the frame.
// False, with nothing presented, for no window, a frame of another depth or nothing left of the rectangle.
bool Present(WindowHandle window, const Bitmap& frame, const Rect& rect);

// A desktop backend copies into the window's retained image and has that rectangle redrawn. It gets a
// rectangle inside the frame and not empty. Installed by the window system at start; null goes back to
// headless.
using PresentBackend = void (*)(WindowHandle window, const PixelView& frame, const Rect& rect);
void SetPresentBackend(PresentBackend backend);

// Headless (no backend): each window's presented pixels are kept in memory, and every presented rectangle
// is logged, so that tests read what the player would see.
struct PresentedRect {
  WindowHandle window = nullptr;
  Rect rect;  // as clipped
};
std::vector<PresentedRect> TakePresentedRects();

// What a window shows, as large as the largest frame presented to it: the pixels as presented, top row
// first; those never presented are 0.
struct PresentedFrame {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  // The colour shown at (x, y), 0x00RRGGBB: the byte the window does not show is dropped.
  uint32_t At(int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + x] & 0x00FFFFFF;
  }
};
// Null when nothing was presented to the window; valid until the next Present or ResetPresented.
const PresentedFrame* PresentedFrameOf(WindowHandle window);
// Forgets every kept frame and the log.
void ResetPresented();

}  // namespace host
