/*
 * Does the arithmetic behind drawing: colour helpers, paints that give a colour for a point, and
 * the pixel loops of the canvas. Cover and Draw send their pixels through Blend, which clips and
 * composites, while Fade, Crop and Scaled touch pixels directly and keep their own bounds. Colours
 * are not premultiplied, so Blend and Scaled weight them by opacity and divide it out again.
 */
#include "tools/sample_data/canvas.h"

#include <algorithm>
#include <cmath>

Rgba Hex(uint32_t rgb, float a) {
  return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, a};
}

Rgba Mix(Rgba x, Rgba y, float t) {
  return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Rgba WithAlpha(Rgba c, float a) { return {c.r, c.g, c.b, a}; }

float Clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }

// The edges must differ. With edges 0 and 1, 0.25 gives 0.0625 × 2.5 = 0.156 and 0.5 gives 0.5,
// with no slope at either end.
float SmoothStep(float edge0, float edge1, float v) {
  const float t = Clamp01((v - edge0) / (edge1 - edge0));
  return t * t * (3 - 2 * t);
}

Paint Solid(Rgba c) {
  return [c](float, float) { return c; };
}

Paint VerticalGradient(float y0, Rgba top, float y1, Rgba bottom) {
  return [=](float, float y) { return Mix(top, bottom, Clamp01((y - y0) / (y1 - y0))); };
}

Paint RadialGradient(float cx, float cy, float radius, Rgba centre, Rgba edge) {
  return [=](float x, float y) { return Mix(centre, edge, Clamp01(std::hypot(x - cx, y - cy) / radius)); };
}

Canvas::Canvas(int width, int height, Rgba fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

void Canvas::Blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float sa = Clamp01(c.a * coverage);
  if (sa <= 0) return;
  Rgba& d = At(x, y);
  const float da = d.a * (1 - sa);
  // Since sa is above 0 here, a is too and can be divided by. Half-opaque red on a clear pixel
  // gives a = 0.5 and stays full red.
  const float a = sa + da;
  d = {(c.r * sa + d.r * da) / a, (c.g * sa + d.g * da) / a, (c.b * sa + d.b * da) / a, a};
}

void Canvas::Add(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  const float k = c.a * coverage;
  if (k <= 0) return;
  Rgba& d = At(x, y);
  // Light on a transparent pixel makes the pixel as opaque as the light is strong.
  const float a = Clamp01(d.a + k * (1 - d.a));
  // On an opaque pixel keep is 1 and the light is simply added. On a clear one keep is 0 and, for
  // k up to 1, k / a is 1, so the pixel takes the light's own colour.
  const float keep = a > 0 ? d.a / a : 0;
  d = {Clamp01(d.r * keep + c.r * k / a), Clamp01(d.g * keep + c.g * k / a), Clamp01(d.b * keep + c.b * k / a), a};
}

void Canvas::Cover(const Paint& paint) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) Blend(x, y, paint(x + 0.5f, y + 0.5f));
  }
}

void Canvas::Draw(const Canvas& picture, int x, int y, float opacity) {
  for (int py = 0; py < picture.height_; ++py) {
    for (int px = 0; px < picture.width_; ++px) Blend(x + px, y + py, picture.At(px, py), opacity);
  }
}

void Canvas::Fade(const std::function<float(float x, float y)>& factor) {
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) At(x, y).a *= Clamp01(factor(x + 0.5f, y + 0.5f));
  }
}

Canvas Canvas::Crop(int x, int y, int width, int height) const {
  Canvas out(width, height);
  for (int py = 0; py < height; ++py) {
    for (int px = 0; px < width; ++px) {
      const int sx = x + px, sy = y + py;
      // Parts of the rectangle outside the picture stay clear.
      if (sx >= 0 && sy >= 0 && sx < width_ && sy < height_) out.At(px, py) = At(sx, sy);
    }
  }
  return out;
}

Canvas Canvas::Scaled(int width, int height) const {
  Canvas out(width, height);
  // Source pixels per target pixel: 800 to 140 gives 5.71, so the first target column takes source
  // columns 0 to 4 whole and 0.71 of column 5.
  const double fx = static_cast<double>(width_) / width, fy = static_cast<double>(height_) / height;
  for (int ty = 0; ty < height; ++ty) {
    const double y0 = ty * fy, y1 = (ty + 1) * fy;
    for (int tx = 0; tx < width; ++tx) {
      const double x0 = tx * fx, x1 = (tx + 1) * fx;
      double r = 0, g = 0, b = 0, a = 0, area = 0;
      // The limit keeps rounding in y1 from reaching a row past the last.
      for (int sy = static_cast<int>(y0); sy < std::min<double>(std::ceil(y1), height_); ++sy) {
        const double wy = std::min<double>(sy + 1, y1) - std::max<double>(sy, y0);
        for (int sx = static_cast<int>(x0); sx < std::min<double>(std::ceil(x1), width_); ++sx) {
          const double w = wy * (std::min<double>(sx + 1, x1) - std::max<double>(sx, x0));
          const Rgba& s = At(sx, sy);
          // Weighting by opacity keeps the colour of clear pixels out of the average.
          r += s.r * s.a * w;
          g += s.g * s.a * w;
          b += s.b * s.a * w;
          a += s.a * w;
          area += w;
        }
      }
      if (a > 0) out.At(tx, ty) = {float(r / a), float(g / a), float(b / a), float(a / area)};
    }
  }
  return out;
}
