/*
 * Precomputes an edge's slopes and answers its column on a scanline.
 */
#include "graphics/scan_edge.h"

#include <cmath>

void ScanEdge::Reset() { *this = ScanEdge(); }

void ScanEdge::Set(int fromX, int fromY, int toX, int toY) {
  x1 = fromX;
  y1 = fromY;
  x2 = toX;
  y2 = toY;
  flags = (x1 == x2 ? kVertical : 0) | (y1 == y2 ? kHorizontal : 0);
  if (x1 != x2) dyDx = static_cast<double>(y2 - y1) / (x2 - x1);
  if (y1 != y2) dxDy = static_cast<double>(x2 - x1) / (y2 - y1);
}

// From (0, 0) to (10, 4) dx/dy is 2.5, so y = 3 gives 7.5 and answers 7.
int64_t ScanEdge::XAt(int y) const {
  if (dyDx == 0.0) return x1;
  return TruncToInt64(x1 + (y - y1) * dxDy);
}

int64_t TruncToInt64(double v) {
  constexpr double kLimit = 4503599627370496.0;  // 2^52
  // NaN fails both comparisons below, and casting it or an out-of-range double would be undefined.
  if (std::isnan(v)) return 0;
  if (v >= kLimit) return static_cast<int64_t>(kLimit);
  if (v <= -kLimit) return -static_cast<int64_t>(kLimit);
  return static_cast<int64_t>(v);
}
