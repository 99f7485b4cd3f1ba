#pragma once

#include <cstdint>

#include "graphics/vector3.h"

struct Point16 {
  int16_t x = 0;
  int16_t y = 0;
};

// A 4×4 matrix for row vectors (x, y, z, 1) multiplied on the left: the translation is row 3. Every operation
// changes the matrix in place and, except Scale, pre-multiplies it (M := X · M). Angles count 65536 to a full
// turn and only their low 16 bits matter.
struct Matrix4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  // Row 3 += x · row 0 + y · row 1 + z · row 2.
  void Translate(float x, float y, float z);
  void TranslateVec(const Vector3& v) { Translate(v.x, v.y, v.z); }

  void RotateX(int angle);
  void RotateY(int angle);
  void RotateZ(int angle);
  // RotateY(y), then RotateX(x), then RotateZ(z).
  void Rotate(int x, int y, int z);

  // In rows 0 to 2, column 0 is multiplied by x, column 1 by y, column 2 by z; row 3 stays.
  void Scale(float x, float y, float z);
  void ScaleVec(const Vector3& v) { Scale(v.x, v.y, v.z); }

  // The point's x and y through the matrix, each truncated toward zero; no division by w.
  Point16 TransformPoint(const Vector3& point) const;

  // Save and restore on the matrix stack (graphics/matrix_stack.h); both throw ExceptionHandle when the stack
  // is full or empty.
  void Push() const;
  void Pop();
};

// The matrix that nested groups compose their transforms on while the tree is drawn; the identity between
// traversals.
extern Matrix4 CurrentMatrix;
