#pragma once

#include "host/rect.h"

// Rectangles {left, top, right, bottom}; right and bottom are exclusive.
using RECT = host::Rect;
using POINT = host::Point;
using SIZE = host::Size;

inline bool IsRectEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }
inline int RectWidth(const RECT& r) { return r.right - r.left; }
inline int RectHeight(const RECT& r) { return r.bottom - r.top; }
inline bool PointInRect(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }

// out := a ∩ b, emptied to {0,0,0,0} when they do not meet; answers whether it is not empty.
bool IntersectRect(RECT& out, const RECT& a, const RECT& b);
// out := the bounding box of a and b, where an empty rectangle adds nothing; answers whether it is not empty.
bool UnionRect(RECT& out, const RECT& a, const RECT& b);

// Moves the rectangle so that its top-left corner is (x, y), keeping its size; answers it.
RECT& MoveRect(RECT& rect, int x, int y);

// The index of the first rectangle with left <= x < right and top <= y < bottom, or -1.
int FindRectAt(const RECT* rects, int count, int x, int y);
