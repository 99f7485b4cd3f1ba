/*
 * Describes each shape as a bounding box plus a signed-distance closure and turns that into pixels
 * on a Canvas. Primitives such as Circle and Polygon build the closures, while Ring, Union,
 * Subtract and Intersect wrap the closures of the shapes they are given. Fill, Light and Glow all
 * go through ForEachCovered, which scans the box and derives a coverage for each pixel from the
 * distance. The noise functions depend on their arguments alone, so a texture comes out the same
 * on each run.
 */
#include "tools/sample_data/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Projects p onto the line through a and b and clamps the position h to the segment, so points
// beyond an end measure to that end. With a (0,0), b (10,0) and p (13,4), h is 1.3, clamped to 1,
// and the result is 5.
float SegmentDistance(Point p, Point a, Point b) {
  const float bax = b.x - a.x, bay = b.y - a.y;
  const float dot = bax * bax + bay * bay;
  // A segment of zero length takes h = 0 and becomes the distance to a, which avoids dividing by
  // zero.
  const float h = dot > 0 ? Clamp01(((p.x - a.x) * bax + (p.y - a.y) * bay) / dot) : 0;
  return Length(p.x - a.x - bax * h, p.y - a.y - bay * h);
}

// The box is widened by softness because the soft edge reaches outside the shape, then clipped to
// the canvas so that `cover` gets valid pixels only. Softness must be above zero, as it divides
// the distance.
template <typename Cover>
void ForEachCovered(Canvas& canvas, const Shape& shape, float softness, Cover cover) {
  const int x0 = std::max(0, static_cast<int>(std::floor(shape.x0 - softness)));
  const int y0 = std::max(0, static_cast<int>(std::floor(shape.y0 - softness)));
  const int x1 = std::min(canvas.Width(), static_cast<int>(std::ceil(shape.x1 + softness)));
  const int y1 = std::min(canvas.Height(), static_cast<int>(std::ceil(shape.y1 + softness)));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      // Coverage is a half on the edge and runs from 1 to 0 over softness pixels. With softness 30
      // it is full from 15 pixels inside and gone 15 pixels outside.
      const float coverage = Clamp01(0.5f - shape.distance(px, py) / softness);
      if (coverage > 0) cover(x, y, px, py, coverage);
    }
  }
}

}  // namespace

Shape Circle(float cx, float cy, float radius) {
  return {cx - radius, cy - radius, cx + radius, cy + radius,
          [=](float x, float y) { return Length(x - cx, y - cy) - radius; }};
}

// An approximation: the distance in units of the radii, scaled by the smaller one. It is zero
// exactly on the edge, but off it too small along the longer axis: with radii 4 and 8, a point 8
// beyond the long end measures 4. Both radii must be non-zero.
Shape Ellipse(float cx, float cy, float rx, float ry) {
  const float scale = std::min(rx, ry);
  return {cx - rx, cy - ry, cx + rx, cy + ry,
          [=](float x, float y) { return (Length((x - cx) / rx, (y - cy) / ry) - 1) * scale; }};
}

// Folds the point into one quadrant and measures to a box shrunk by the radius, then takes the
// radius off again, which rounds the corners. The min term supplies the negative distance inside
// that inner box.
Shape RoundRect(float x0, float y0, float x1, float y1, float radius) {
  const float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2, hx = (x1 - x0) / 2 - radius, hy = (y1 - y0) / 2 - radius;
  return {x0, y0, x1, y1, [=](float x, float y) {
            const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
            return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - radius;
          }};
}

Shape Rect(float x0, float y0, float x1, float y1) { return RoundRect(x0, y0, x1, y1, 0); }

Shape Capsule(Point a, Point b, float radius) {
  return {std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::max(a.x, b.x) + radius,
          std::max(a.y, b.y) + radius, [=](float x, float y) { return SegmentDistance({x, y}, a, b) - radius; }};
}

// Needs at least one point, since the bounds start from points[0]. The outline closes itself from
// the last point to the first.
Shape Polygon(std::vector<Point> points) {
  Shape shape{points[0].x, points[0].y, points[0].x, points[0].y, nullptr};
  for (const Point& p : points) {
    shape.x0 = std::min(shape.x0, p.x);
    shape.y0 = std::min(shape.y0, p.y);
    shape.x1 = std::max(shape.x1, p.x);
    shape.y1 = std::max(shape.y1, p.y);
  }
  // The points move into the closure only after the loop above has read the bounds from them.
  shape.distance = [points = std::move(points)](float x, float y) {
    float nearest = 1e30f;
    bool inside = false;
    for (size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Point a = points[j], b = points[i];
      nearest = std::min(nearest, SegmentDistance({x, y}, a, b));
      // Even-odd test: each edge crossed to the right of the point flips `inside`. The two
      // comparisons differ only when a.y and b.y do, so horizontal edges are skipped and the
      // division is never by zero.
      if ((b.y > y) != (a.y > y) && x < (a.x - b.x) * (y - b.y) / (a.y - b.y) + b.x) inside = !inside;
    }
    return inside ? -nearest : nearest;
  };
  return shape;
}

Shape Ring(Shape shape, float width) {
  auto inner = std::move(shape.distance);
  return {shape.x0 - width, shape.y0 - width, shape.x1 + width, shape.y1 + width,
          [inner = std::move(inner), width](float x, float y) { return std::abs(inner(x, y)) - width / 2; }};
}

Shape Union(Shape a, Shape b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1),
          [da = std::move(a.distance), db = std::move(b.distance)](float x, float y) {
            return std::min(da(x, y), db(x, y));
          }};
}

// Negating b's distance turns it inside out, so max keeps what is in a and outside b. Cutting away
// cannot enlarge a, so its bounds still hold.
Shape Subtract(Shape a, Shape b) {
  return {a.x0, a.y0, a.x1, a.y1, [da = std::move(a.distance), db = std::move(b.distance)](float x, float y) {
            return std::max(da(x, y), -db(x, y));
          }};
}

Shape Intersect(Shape a, Shape b) {
  return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1),
          [da = std::move(a.distance), db = std::move(b.distance)](float x, float y) {
            return std::max(da(x, y), db(x, y));
          }};
}

void Fill(Canvas& canvas, const Shape& shape, const Paint& paint, float softness) {
  ForEachCovered(canvas, shape, softness, [&](int x, int y, float px, float py, float coverage) {
    canvas.Blend(x, y, paint(px, py), coverage);
  });
}

void Fill(Canvas& canvas, const Shape& shape, Rgba colour, float softness) {
  Fill(canvas, shape, Solid(colour), softness);
}

void Light(Canvas& canvas, const Shape& shape, Rgba colour, float softness) {
  ForEachCovered(canvas, shape, softness,
                 [&](int x, int y, float, float, float coverage) { canvas.Add(x, y, colour, coverage); });
}

void Glow(Canvas& canvas, float cx, float cy, float radius, Rgba colour) {
  const Shape area = Circle(cx, cy, radius);
  ForEachCovered(canvas, area, 1, [&](int x, int y, float px, float py, float) {
    // Squaring t softens the fall-off: halfway out the light is a quarter of the full strength.
    const float t = 1 - Clamp01(std::hypot(px - cx, py - cy) / radius);
    canvas.Add(x, y, colour, t * t);
  });
}

float Hash01(int x, int y, int seed) {
  // Unsigned arithmetic wraps by definition, so negative coordinates and large products are fine
  // here.
  uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
               static_cast<uint32_t>(seed) * 2246822519u;
  h = (h ^ (h >> 13)) * 1274126177u;
  // Keeps 24 bits, which a float holds exactly; both 0 and 1 can come out, so callers that turn
  // the result into an index must allow for 1.
  return static_cast<float>((h ^ (h >> 16)) & 0xFFFFFF) / 16777215.0f;
}

float ValueNoise(float x, float y, int seed) {
  const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
  const float fx = x - ix, fy = y - iy;
  // Smoothstep weights have zero slope at whole coordinates, so neighbouring cells join without a
  // visible crease.
  const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
  const float top = Hash01(ix, iy, seed) + (Hash01(ix + 1, iy, seed) - Hash01(ix, iy, seed)) * sx;
  const float bottom = Hash01(ix, iy + 1, seed) + (Hash01(ix + 1, iy + 1, seed) - Hash01(ix, iy + 1, seed)) * sx;
  return top + (bottom - top) * sy;
}
