#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// A picture being drawn: straight-alpha colours in floats, 0 to 1 a channel, rows top-down. Everything the
// sample game shows is drawn on one of these and written out at the end.

struct Rgba {
  float r = 0, g = 0, b = 0, a = 1;
};

// 0xRRGGBB with an opacity.
Rgba Hex(uint32_t rgb, float a = 1);
Rgba Mix(Rgba x, Rgba y, float t);
Rgba WithAlpha(Rgba c, float a);
float Clamp01(float v);
float SmoothStep(float edge0, float edge1, float v);

// A colour for each point of the picture (pixel centres are at x + 0.5, y + 0.5).
using Paint = std::function<Rgba(float x, float y)>;
Paint Solid(Rgba c);
Paint VerticalGradient(float y0, Rgba top, float y1, Rgba bottom);
Paint RadialGradient(float cx, float cy, float radius, Rgba centre, Rgba edge);

class Canvas {
 public:
  Canvas(int width, int height, Rgba fill = {0, 0, 0, 0});

  int Width() const { return width_; }
  int Height() const { return height_; }
  Rgba& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Rgba& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Source over, the colour's opacity times coverage; points outside are ignored.
  void Blend(int x, int y, Rgba c, float coverage = 1);
  // Adds light: the colour times its opacity times coverage, clamped; opacity rises the same way.
  void Add(int x, int y, Rgba c, float coverage = 1);
  // Every pixel painted over with the paint.
  void Cover(const Paint& paint);
  // Another picture placed with its top-left corner at (x, y), over this one.
  void Draw(const Canvas& picture, int x, int y, float opacity = 1);
  // Every pixel's opacity multiplied by a factor of its position.
  void Fade(const std::function<float(float x, float y)>& factor);

  Canvas Crop(int x, int y, int width, int height) const;
  // Scaled down (or up) by averaging the covered area of each target pixel, opacity-weighted.
  Canvas Scaled(int width, int height) const;

 private:
  int width_;
  int height_;
  std::vector<Rgba> pixels_;
};
