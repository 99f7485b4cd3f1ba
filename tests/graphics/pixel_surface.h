#pragma once

#include <cstdint>
#include <vector>

// A width × height rectangle of pixels inside a larger buffer, top-down or bottom-up (negative pitch), with
// a frame of canary pixels and a wider row step around it, so that any write outside the rectangle shows.
template <class Pixel>
class PixelSurface {
 public:
  PixelSurface(int width, int height, bool bottomUp, Pixel canary)
      : width_(width), height_(height), stride_(width + 3), bottomUp_(bottomUp), canary_(canary),
        pixels_(static_cast<size_t>((height + 2) * stride_), canary) {}

  int width() const { return width_; }
  int height() const { return height_; }
  // The signed byte step from one row of the rectangle to the next.
  int Pitch() const { return (bottomUp_ ? -1 : 1) * stride_ * static_cast<int>(sizeof(Pixel)); }

  Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
  Pixel* Origin() { return &At(0, 0); }

  template <class Generate>
  void FillWith(Generate generate) {
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) At(x, y) = generate();
  }

  // Every pixel outside the rectangle still holds the canary.
  bool FrameIntact() const {
    std::vector<bool> inside(pixels_.size());
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) inside[Index(x, y)] = true;
    for (size_t i = 0; i < pixels_.size(); ++i)
      if (!inside[i] && pixels_[i] != canary_) return false;
    return true;
  }

 private:
  size_t Index(int x, int y) const {
    const int row = bottomUp_ ? height_ - y : y + 1;
    return static_cast<size_t>(row * stride_ + x + 1);
  }

  int width_ = 0;
  int height_ = 0;
  int stride_ = 0;
  bool bottomUp_ = false;
  Pixel canary_ = 0;
  std::vector<Pixel> pixels_;
};

using Surface16 = PixelSurface<uint16_t>;
