/*
 * Tests the 4 × 4 matrix: rotation, translation, scaling, transforming a point and the stack that
 * saves matrices. Points are row vectors, so row 3 holds the translation, and each operation works
 * on the rows the matrix already has. Angles count 65536 to a full turn. The stack is shared by
 * all matrices and has to be set up with MatrixStackInit before Push and Pop can be used.
 */
#include "graphics/matrix4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/exception_handle.h"
#include "graphics/matrix_stack.h"

namespace {

using Rows = float[4][4];

// The default tolerance of 0 asks for equal values, though −0 still passes as 0.
void ExpectMatrix(const Matrix4& actual, const Rows& expected, float tolerance = 0.0f) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) EXPECT_NEAR(actual.m[r][c], expected[r][c], tolerance) << "m" << r << c;
}

// Holds 1 to 16 row by row, so a mixed-up row or column shows in the result: m[2][1] is 10.
Matrix4 Filled() {
  Matrix4 matrix;
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) matrix.m[r][c] = static_cast<float>(r * 4 + c + 1);
  return matrix;
}

enum Axis { kX, kY, kZ };

void RotateAbout(Matrix4& matrix, Axis axis, int angle) {
  if (axis == kX) matrix.RotateX(angle);
  if (axis == kY) matrix.RotateY(angle);
  if (axis == kZ) matrix.RotateZ(angle);
}

TEST(Matrix4, QuarterTurnsAreExactAndOnlyTheLow16BitsOfAnAngleCount) {
  struct Case {
    Axis axis;
    // 16384 is a quarter turn. −49152 is the same angle, because its low 16 bits are 16384.
    int angle;
    Rows expected;
  } const cases[] = {
      {kZ, 16384, {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
      {kZ, 16384 + 65536, {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
      {kZ, -49152, {{0, 1, 0, 0}, {-1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
      {kZ, 32768, {{-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
      {kZ, -16384, {{0, -1, 0, 0}, {1, 0, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
      {kZ, 65536, {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}},
      {kX, 16384, {{1, 0, 0, 0}, {0, 0, 1, 0}, {0, -1, 0, 0}, {0, 0, 0, 1}}},
      {kY, 16384, {{0, 0, -1, 0}, {0, 1, 0, 0}, {1, 0, 0, 0}, {0, 0, 0, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "axis " << c.axis << " angle " << c.angle);
    Matrix4 matrix;
    RotateAbout(matrix, c.axis, c.angle);
    ExpectMatrix(matrix, c.expected);
  }
  // Exact, so truncation keeps whole coordinates whole.
  Matrix4 quarter;
  quarter.RotateZ(16384);
  // Were the sine a little below 1, y would come out as 9.99… and be cut to 9.
  const Point16 p = quarter.TransformPoint({10, 0, 0});
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 10);
}

TEST(Matrix4, RotationsCombineRowsAtAnyAngle) {
  constexpr double kPi = 3.14159265358979323846;
  for (const int angle : {5000, 40000, -3000, 70000}) {
    // −3000 becomes 62536 and 70000 becomes 4464, both within one turn.
    const double radians = (angle & 0xFFFF) * 2 * kPi / 65536;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    // Which rows each axis combines, as (row a, row b): a := c·a + s·b, b := c·b − s·a.
    const struct {
      Axis axis;
      int a, b;
    } pairs[] = {{kX, 1, 2}, {kY, 2, 0}, {kZ, 0, 1}};
    // Both new rows are computed from the old ones. Writing row a first and then using it for row
    // b would give a wrong matrix.
    for (const auto& pair : pairs) {
      SCOPED_TRACE(testing::Message() << "axis " << pair.axis << " angle " << angle);
      Matrix4 matrix = Filled();
      const Matrix4 old = matrix;
      RotateAbout(matrix, pair.axis, angle);
      Rows expected;
      for (int r = 0; r < 4; ++r)
        for (int col = 0; col < 4; ++col) expected[r][col] = old.m[r][col];
      for (int col = 0; col < 4; ++col) {
        expected[pair.a][col] = static_cast<float>(c * old.m[pair.a][col] + s * old.m[pair.b][col]);
        expected[pair.b][col] = static_cast<float>(c * old.m[pair.b][col] - s * old.m[pair.a][col]);
      }
      ExpectMatrix(matrix, expected, 1e-4f);
    }
  }
  // Rotate(x, y, z) turns about y first, then x, then z.
  Matrix4 yx;
  // The order shows in the numbers: the turn about y makes row 2 {1,0,0}, and the turn about x
  // then moves it to row 1.
  yx.Rotate(16384, 16384, 0);
  ExpectMatrix(yx, {{0, 0, -1, 0}, {1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 0, 1}});
  Matrix4 xz;
  xz.Rotate(16384, 0, 16384);
  ExpectMatrix(xz, {{0, 0, 1, 0}, {-1, 0, 0, 0}, {0, -1, 0, 0}, {0, 0, 0, 1}});
}

TEST(Matrix4, TranslateAddsToRow3AndScaleScalesColumnsOfRows0To2) {
  Matrix4 moved = Filled();
  // Column 0 of row 3: 13 + 1·1 + 2·5 − 9 = 15.
  moved.Translate(1, 2, -1);  // row 3 += 1·row 0 + 2·row 1 − row 2
  ExpectMatrix(moved, {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {15, 18, 21, 24}});

  Matrix4 scaled = Filled();
  // The factors 2, 3 and 0.5 belong to columns 0, 1 and 2. Row 3 and column 3 stay, so a
  // translation already in the matrix is not scaled.
  scaled.ScaleVec({2, 3, 0.5f});
  ExpectMatrix(scaled, {{2, 6, 1.5f, 4}, {10, 18, 3.5f, 8}, {18, 30, 5.5f, 12}, {13, 14, 15, 16}});
}

TEST(Matrix4, TransformPointTruncatesTowardZero) {
  struct Case {
    float x, y;
    int16_t expected_x, expected_y;
  } const cases[] = {
      {-0.5f, 1.9f, 0, 1},
      {-1.5f, -1.9f, -1, -1},
      {2.999f, 32767.0f, 2, 32767},
      {40000.0f, -40000.0f, 32767, -32768},  // out of range: held at the end
      {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN(), 32767, 0},
  };
  for (const Case& c : cases) {
    Matrix4 matrix;
    matrix.m[3][0] = c.x;
    matrix.m[3][1] = c.y;
    // The point is the origin, so the result is row 3 alone. Infinity is held at the limit and NaN
    // becomes 0.
    const Point16 p = matrix.TransformPoint({});
    EXPECT_EQ(p.x, c.expected_x) << c.x;
    EXPECT_EQ(p.y, c.expected_y) << c.y;
  }
  // x = px·m00 + py·m10 + pz·m20 + m30, no division by w.
  Matrix4 matrix = Filled();
  const Point16 p = matrix.TransformPoint({1, -1, 2});
  EXPECT_EQ(p.x, 1 - 5 + 18 + 13);
  EXPECT_EQ(p.y, 2 - 6 + 20 + 14);
}

TEST(Matrix4, TheStackRestoresInReverseOrderAndRefusesToOverflowOrUnderflow) {
  // Room for exactly 128 matrices.
  MatrixStackInit(128);
  Matrix4 matrix;
  for (int i = 0; i < 128; ++i) {
    matrix.m[3][0] = static_cast<float>(i);
    matrix.Push();
  }
  // Caught by hand to look at the fields of the exception. The refused push must leave the stack
  // as it was, which the pops below confirm.
  try {
    matrix.Push();
    ADD_FAILURE() << "pushed a 129th matrix";
  } catch (const ExceptionHandle& error) {
    EXPECT_STREQ(error.source, "matrix");
    EXPECT_EQ(error.type, 0);
  }
  for (int i = 127; i >= 0; --i) {
    // Overwritten first, so the value checked can only come from Pop.
    matrix.m[3][0] = -1;
    matrix.Pop();
    EXPECT_EQ(matrix.m[3][0], static_cast<float>(i));
  }
  EXPECT_THROW(matrix.Pop(), ExceptionHandle);

  // Once freed, the stack refuses both calls until it is set up again.
  MatrixStackFree();
  EXPECT_THROW(matrix.Push(), ExceptionHandle);
  EXPECT_THROW(matrix.Pop(), ExceptionHandle);
}

}  // namespace
