#pragma once

#include <cstdint>
#include <memory>

#include "host/window_handle.h"

// Surfaces and clippers of the display device (host/display_device.h). The program draws every frame in
// software and presents it to the window (host/present.h), so these are records: they hold their size and
// depth, what is attached to them and the last colour they were filled with, not pixels. Nothing takes a
// surface's memory away here, so a surface is never lost.
namespace host {

class DisplayClipper {
 public:
  // Clips to the window's client area.
  uint32_t SetWindow(WindowHandle window);
  WindowHandle Window() const { return window_; }

 private:
  WindowHandle window_ = nullptr;
};

class DisplaySurface {
 public:
  DisplaySurface(int width, int height, int bit_count, bool primary);
  DisplaySurface(const DisplaySurface&) = delete;
  DisplaySurface& operator=(const DisplaySurface&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int BitCount() const { return bit_count_; }
  bool IsPrimary() const { return primary_; }

  // The back buffer of a flipping primary surface, owned by it; fails on any other surface.
  uint32_t GetAttachedBackBuffer(DisplaySurface** back_buffer);
  uint32_t SetClipper(DisplayClipper* clipper);
  DisplayClipper* Clipper() const { return clipper_; }
  // Fills the whole surface with a colour (in the surface's own pixel format).
  uint32_t ColourFill(uint32_t colour);
  uint32_t LastFill() const { return fill_; }

  bool IsLost() const { return false; }
  uint32_t Restore() { return 0; }

  // Made by the display device: the one back buffer of a flipping primary.
  void AttachBackBuffer(std::unique_ptr<DisplaySurface> back_buffer) { back_buffer_ = std::move(back_buffer); }

 private:
  int width_ = 0;
  int height_ = 0;
  int bit_count_ = 0;
  bool primary_ = false;
  DisplayClipper* clipper_ = nullptr;
  uint32_t fill_ = 0;
  std::unique_ptr<DisplaySurface> back_buffer_;
};

}  // namespace host
