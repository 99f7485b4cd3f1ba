/*
 * Three floats that start at zero, brace-initialised in x, y, z order.
 */
#pragma once

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};
