#include "graphics/shape_blit.h"

#include <algorithm>
#include <cstddef>

#include "graphics/blit_tables.h"
#include "graphics/scan_edge.h"

namespace {

// What every span of one shape needs.
struct Shape {
  const PixelView* dst = nullptr;
  const PixelView* src = nullptr;
  const PixelView* rule = nullptr;  // the rule modes only
  BlitFunc routine = nullptr;
  BlitParams params;
  RECT clip{};
  int pixelBytes = 0;
};

// The preparation both shapes share; false for every case that answers 0.
bool Prepare(Shape& shape, const PixelView& dst, const PixelView* src, const PixelView* rule, const RECT* clip,
             const BlitParams* params) {
  shape.params = params ? *params : BlitParams();
  PrepareBlitParams(shape.params, dst.bits);
  shape.routine = BlitEntry(dst.bits == 16 ? BlitTable16 : BlitTable32, dst.bits, shape.params);
  if (!shape.routine) return false;
  if (!src || src->bits != dst.bits) return false;
  const uint32_t mode = shape.params.flags & BLEND_MODE_MASK;
  if (mode == BLEND_RULE || mode == BLEND_RULECUT) {
    if (!rule || rule->bits != dst.bits) return false;
    shape.rule = rule;
  }
  shape.dst = &dst;
  shape.src = src;
  const RECT bounds{0, 0, dst.width, dst.height};
  if (clip)
    IntersectRect(shape.clip, *clip, bounds);
  else
    shape.clip = bounds;
  shape.pixelBytes = dst.bits / 8;
  return true;
}

void* PixelAt(const PixelView& image, int64_t x, int64_t y, int bytes) {
  return static_cast<uint8_t*>(image.pixels) + static_cast<ptrdiff_t>(y) * image.pitch +
         static_cast<ptrdiff_t>(x) * bytes;
}

bool Inside(const PixelView& image, int64_t x, int64_t y) {
  return x >= 0 && y >= 0 && x < image.width && y < image.height;
}

// from + n·step for every n up to `last`, without overflow.
bool Reachable(int64_t from, int64_t step, int64_t last) {
  int64_t offset = 0, end = 0;
  return !__builtin_mul_overflow(step, last, &offset) && !__builtin_add_overflow(from, offset, &end);
}

// The point of source edge `s` at the fraction of scanline y along destination edge `d` (not horizontal):
// the products in integers, the quotient in floating point.
double Along(int s1, int s2, int y, const ScanEdge& d) {
  return s1 + static_cast<double>(static_cast<int64_t>(s2 - s1) * (y - d.y1)) / (d.y2 - d.y1);
}

// Scanline y between destination edges a and b, sampling between source edges sa and sb.
void Span(const Shape& shape, int y, const ScanEdge& a, const ScanEdge& b, const ScanEdge& sa, const ScanEdge& sb) {
  const RECT& clip = shape.clip;
  if (y < clip.top || y >= clip.bottom) return;
  const int64_t xa = a.XAt(y), xb = b.XAt(y);
  const float ua = static_cast<float>(Along(sa.x1, sa.x2, y, a));
  const double va = Along(sa.y1, sa.y2, y, a);
  const double ub = Along(sb.x1, sb.x2, y, b);
  const float vb = static_cast<float>(Along(sb.y1, sb.y2, y, b));
  int64_t u = TruncToInt64(ua * 65536.0f), v = TruncToInt64(va * 65536.0);
  int64_t du = 0, dv = 0;
  if (xa != xb) {
    du = TruncToInt64((ub - ua) * 65536.0 / static_cast<double>(xb - xa));
    dv = TruncToInt64((vb - va) * 65536.0 / static_cast<double>(xb - xa));
  }
  const int step = xa <= xb ? 1 : -1;
  if (step < 0) {
    du = -du;
    dv = -dv;
  }
  // Pixel n of the span lies at xa + step·n; only those inside the clip are visited, and the source
  // position advances over the others all the same.
  const int64_t count = step > 0 ? xb - xa : xa - xb;
  const int64_t first = std::max<int64_t>(0, step > 0 ? clip.left - xa : xa - (clip.right - 1));
  const int64_t last = std::min<int64_t>(count, step > 0 ? clip.right - 1 - xa : xa - clip.left);
  if (first > last || !Reachable(u, du, last + 1) || !Reachable(v, dv, last + 1)) return;
  u += first * du;
  v += first * dv;
  for (int64_t n = first; n <= last; ++n, u += du, v += dv) {
    const int64_t sx = u >> 16, sy = v >> 16;
    if (!Inside(*shape.src, sx, sy)) continue;
    const void* rulePixel = nullptr;
    if (shape.rule) {
      if (!Inside(*shape.rule, sx, sy)) continue;
      rulePixel = PixelAt(*shape.rule, sx, sy, shape.pixelBytes);
    }
    shape.routine(PixelAt(*shape.dst, xa + step * n, y, shape.pixelBytes),
                  PixelAt(*shape.src, sx, sy, shape.pixelBytes), rulePixel, 1, &shape.params, 0, 0, 0, 1);
  }
}

// Scanlines from..to, both included, kept to the clip.
void Scanlines(const Shape& shape, int from, int to, const ScanEdge& a, const ScanEdge& b, const ScanEdge& sa,
               const ScanEdge& sb) {
  for (int y = std::max(from, shape.clip.top), end = std::min(to, shape.clip.bottom - 1); y <= end; ++y)
    Span(shape, y, a, b, sa, sb);
}

void SetEdges(ScanEdge& edge, ScanEdge& sourceEdge, const ShapeVertex* dv, const ShapeVertex* sv, int from, int to) {
  edge.Set(dv[from].x, dv[from].y, dv[to].x, dv[to].y);
  sourceEdge.Set(sv[from].x, sv[from].y, sv[to].x, sv[to].y);
}

RECT ClippedBounds(const ShapeVertex* v, int count, const RECT& clip) {
  RECT box{v[0].x, v[0].y, v[0].x, v[0].y};
  for (int i = 1; i < count; ++i) {
    box.left = std::min<int>(box.left, v[i].x);
    box.top = std::min<int>(box.top, v[i].y);
    box.right = std::max<int>(box.right, v[i].x);
    box.bottom = std::max<int>(box.bottom, v[i].y);
  }
  box.right += 1;
  box.bottom += 1;
  RECT clipped;
  IntersectRect(clipped, box, clip);
  return clipped;
}

}  // namespace

int BlitTrianglePixels(const PixelView& destination, const ShapeVertex dv[3], const PixelView* source,
                       const ShapeVertex sv[3], const PixelView* rule, const RECT* clip, const BlitParams* params,
                       RECT* dirty) {
  Shape shape;
  if (!Prepare(shape, destination, source, rule, clip, params)) return 0;
  int order[3] = {0, 1, 2};
  std::stable_sort(order, order + 3, [dv](int i, int j) { return dv[i].y < dv[j].y; });
  const int top = order[0], middle = order[1], bottom = order[2];

  ScanEdge a, b, sa, sb;
  const int halves[2][2] = {{top, middle}, {middle, bottom}};
  for (const auto& half : halves) {
    SetEdges(a, sa, dv, sv, half[0], half[1]);
    SetEdges(b, sb, dv, sv, top, bottom);
    if (a.IsHorizontal() || b.IsHorizontal()) continue;
    Scanlines(shape, a.y1, a.y2 - 1, a, b, sa, sb);  // the bottom vertex's scanline is never drawn
  }
  *dirty = ClippedBounds(dv, 3, shape.clip);
  return 1;
}

int BlitQuadPixels(const PixelView& destination, const ShapeVertex dv[4], const PixelView* source,
                   const ShapeVertex sv[4], const PixelView* rule, const RECT* clip, const BlitParams* params,
                   RECT* dirty) {
  Shape shape;
  if (!Prepare(shape, destination, source, rule, clip, params)) return 0;
  int top = 0;
  for (int i = 1; i < 4; ++i)
    if (dv[i].y < dv[top].y) top = i;

  // Chain A runs forwards from the top vertex, chain B backwards; the chain whose end comes first (A on
  // a tie) finishes each band and moves on, and the next band starts on that scanline again.
  int startA = top, endA = (top + 1) % 4, startB = top, endB = (top + 3) % 4;
  int bandStart = dv[top].y;
  ScanEdge a, b, sa, sb;
  for (int band = 0; band < 3; ++band) {
    const bool aFinishes = dv[endA].y <= dv[endB].y;
    const int bandEnd = aFinishes ? dv[endA].y : dv[endB].y;
    SetEdges(a, sa, dv, sv, startA, endA);
    SetEdges(b, sb, dv, sv, startB, endB);
    if (!a.IsHorizontal() && !b.IsHorizontal()) Scanlines(shape, bandStart, bandEnd, a, b, sa, sb);
    if (aFinishes) {
      startA = endA;
      endA = (endA + 1) % 4;
      bandStart = dv[startA].y;
    } else {
      startB = endB;
      endB = (endB + 3) % 4;
      bandStart = dv[startB].y;
    }
  }
  *dirty = ClippedBounds(dv, 4, shape.clip);
  return 1;
}
