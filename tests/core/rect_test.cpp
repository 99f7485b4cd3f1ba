/*
 * Checks point lookup, moving, intersection and union of rectangles that contain their left and
 * top edges but not their right and bottom ones.
 */
#include "core/rect.h"

#include <gtest/gtest.h>

namespace {

bool Same(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

TEST(Rect, FindRectAtExcludesRightAndBottomEdges) {
  // The rectangles overlap and the lowest index wins: (9, 9) lies in the first and the third and
  // gives 0, while (10, 5) is past the first one's right edge and gives 1.
  const RECT rects[] = {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 0, 30, 30}};
  struct Case {
    int x, y, expected;
  } const cases[] = {
      {0, 0, 0}, {9, 9, 0}, {10, 5, 1}, {19, 9, 1}, {20, 5, 2}, {5, 10, 2}, {30, 0, -1}, {0, 30, -1}, {-1, 0, -1},
  };
  for (const Case& c : cases) EXPECT_EQ(FindRectAt(rects, 3, c.x, c.y), c.expected) << c.x << "," << c.y;
  EXPECT_EQ(FindRectAt(rects, 0, 1, 1), -1);
}

TEST(Rect, MoveKeepsTheSize) {
  RECT r{5, 6, 15, 26};
  EXPECT_TRUE(Same(MoveRect(r, -3, 100), RECT{-3, 100, 7, 120}));
  EXPECT_TRUE(Same(r, RECT{-3, 100, 7, 120}));
}

TEST(Rect, IntersectAndUnionTreatEmptyRectanglesAsNothing) {
  RECT out;
  EXPECT_TRUE(IntersectRect(out, {0, 0, 10, 10}, {5, 5, 20, 20}));
  EXPECT_TRUE(Same(out, {5, 5, 10, 10}));
  EXPECT_FALSE(IntersectRect(out, {0, 0, 10, 10}, {10, 0, 20, 10}));  // touching edges do not meet
  EXPECT_TRUE(Same(out, {}));

  // The empty rectangle adds nothing; otherwise the union would start at 0, 0.
  EXPECT_TRUE(UnionRect(out, {0, 0, 0, 0}, {5, 5, 6, 7}));
  EXPECT_TRUE(Same(out, {5, 5, 6, 7}));
  EXPECT_TRUE(UnionRect(out, {1, 1, 2, 2}, {5, 5, 6, 7}));
  EXPECT_TRUE(Same(out, {1, 1, 6, 7}));
  // Zero width and negative size both count as empty, and two empty rectangles have no union.
  EXPECT_FALSE(UnionRect(out, {3, 3, 3, 9}, {0, 0, -1, -1}));
}

}  // namespace
