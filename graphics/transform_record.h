#pragma once

#include "graphics/vector3.h"

// What a traversal has accumulated of the transforms above a node, in the order of a placement's transform
// block; the angles are added up as floats. The default is the identity record.
struct TransformRecord {
  Vector3 position;
  Vector3 pivot;
  Vector3 scale{1.0f, 1.0f, 1.0f};
  Vector3 rotation;
  Vector3 pre_rotation;
};
