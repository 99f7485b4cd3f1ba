#pragma once

#include <cstdint>

// One edge of a destination or source shape, from (x1, y1) to (x2, y2), with the slopes the scanline
// walk reads. A slope is computed only where it exists and otherwise keeps its previous value.
struct ScanEdge {
  static constexpr int kVertical = 0x1;    // x1 == x2
  static constexpr int kHorizontal = 0x2;  // y1 == y2

  double dyDx = 0.0;  // (y2 − y1) / (x2 − x1), when x1 != x2
  double dxDy = 0.0;  // (x2 − x1) / (y2 − y1), when y1 != y2
  int flags = 0;
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;

  // Both slopes 0, flags and points 0.
  void Reset();
  void Set(int fromX, int fromY, int toX, int toY);
  // The edge's x on scanline y: x1 when dy/dx is 0, else x1 + (y − y1)·dx/dy truncated towards zero. Never
  // asked of a horizontal edge. 64 bits: an edge far outside the image still answers its exact column.
  int64_t XAt(int y) const;

  bool IsHorizontal() const { return flags & kHorizontal; }
};

// trunc(v) as a 64-bit integer, saturated at ±2^52 (far beyond any 16.16 image coordinate); NaN gives 0.
int64_t TruncToInt64(double v);
