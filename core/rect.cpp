/*
 * Computes with half-open rectangles, where a width or height of zero or less means empty.
 * IntersectRect and UnionRect work out their result before they assign out, so out may be one of
 * the inputs.
 */
#include "core/rect.h"

#include <algorithm>

bool IntersectRect(RECT& out, const RECT& a, const RECT& b) {
  const RECT meet{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                  std::min(a.bottom, b.bottom)};
  // Rectangles that only touch do not meet: right 10 against left 10 gives left = right = 10,
  // which is empty.
  if (IsRectEmpty(meet)) {
    out = RECT{};
    return false;
  }
  out = meet;
  return true;
}

bool UnionRect(RECT& out, const RECT& a, const RECT& b) {
  const bool a_empty = IsRectEmpty(a);
  const bool b_empty = IsRectEmpty(b);
  if (a_empty && b_empty) {
    out = RECT{};
    return false;
  }
  if (a_empty) {
    out = b;
  } else if (b_empty) {
    out = a;
  } else {
    out = RECT{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
               std::max(a.bottom, b.bottom)};
  }
  return true;
}

RECT& MoveRect(RECT& rect, int x, int y) {
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  rect = RECT{x, y, x + width, y + height};
  return rect;
}

int FindRectAt(const RECT* rects, int count, int x, int y) {
  // Where rectangles overlap, the lowest index wins.
  for (int i = 0; i < count; ++i)
    if (PointInRect(rects[i], x, y)) return i;
  return -1;
}
