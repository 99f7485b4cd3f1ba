#include "graphics/matrix4.h"

#include <cmath>

#include "graphics/float_to_int.h"

Matrix4 CurrentMatrix;

namespace {

struct SinCos {
  float sine = 0.0f;
  float cosine = 1.0f;
};

// Reduced to the quarter turn first, so that multiples of 16384 give exact 0 and ±1.
SinCos AngleSinCos(int angle) {
  constexpr double kRadiansPerUnit = 6.283185307179586 / 65536.0;
  const unsigned units = static_cast<unsigned>(angle) & 0xFFFF;
  const double radians = (units & 0x3FFF) * kRadiansPerUnit;
  const float s = static_cast<float>(std::sin(radians));
  const float c = static_cast<float>(std::cos(radians));
  switch (units >> 14) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
  }
}

// row a := cos · row a + sin · row b, row b := cos · row b − sin · row a, both from the old rows.
void RotateRows(float (&m)[4][4], int a, int b, int angle) {
  const SinCos t = AngleSinCos(angle);
  for (int column = 0; column < 4; ++column) {
    const float ra = m[a][column];
    const float rb = m[b][column];
    m[a][column] = t.cosine * ra + t.sine * rb;
    m[b][column] = t.cosine * rb - t.sine * ra;
  }
}

}  // namespace

void Matrix4::Translate(float x, float y, float z) {
  for (int column = 0; column < 4; ++column) m[3][column] += x * m[0][column] + y * m[1][column] + z * m[2][column];
}

void Matrix4::RotateX(int angle) { RotateRows(m, 1, 2, angle); }

// row 0 := cos · row 0 − sin · row 2, row 2 := cos · row 2 + sin · row 0: the pair (2, 0).
void Matrix4::RotateY(int angle) { RotateRows(m, 2, 0, angle); }

void Matrix4::RotateZ(int angle) { RotateRows(m, 0, 1, angle); }

void Matrix4::Rotate(int x, int y, int z) {
  RotateY(y);
  RotateX(x);
  RotateZ(z);
}

void Matrix4::Scale(float x, float y, float z) {
  for (int row = 0; row < 3; ++row) {
    m[row][0] *= x;
    m[row][1] *= y;
    m[row][2] *= z;
  }
}

Point16 Matrix4::TransformPoint(const Vector3& p) const {
  const float x = p.x * m[0][0] + p.y * m[1][0] + p.z * m[2][0] + m[3][0];
  const float y = p.x * m[0][1] + p.y * m[1][1] + p.z * m[2][1] + m[3][1];
  return {TruncateToInt16(x), TruncateToInt16(y)};
}
