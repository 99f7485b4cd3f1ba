/*
 * Stores a node's position and feeds its transform block to a matrix or to a running record.
 */
#include "graphics/placement.h"

void Placement::SetPosition(const POINT& point) {
  SetPositionF(static_cast<float>(point.x), static_cast<float>(point.y));
}

void Placement::SetPositionF(float x, float y) {
  position.x = x;
  position.y = y;
}

void Placement::GetBounds(RECT& /*bounds*/) {}

// Each call pre-multiplies, so the last one acts first on a point: with pivot 10, scale 2 and
// position 100, x = 15 becomes 5, then 10, then 110.
void Placement::ApplyTransform(Matrix4* target) const {
  if (!target) return;
  if (mode & kPreRotate) target->Rotate(pre_rotation.x, pre_rotation.y, pre_rotation.z);
  target->TranslateVec(position);
  if (mode & kRotate) target->Rotate(rotation.x, rotation.y, rotation.z);
  if (mode & kScale) target->ScaleVec(scale);
  if (mode & kSubtractPivot) target->Translate(-pivot.x, -pivot.y, -pivot.z);
}

namespace {

void Add(Vector3& sum, const Vector3& v) {
  sum.x += v.x;
  sum.y += v.y;
  sum.z += v.z;
}

void Add(Vector3& sum, const Angle3& a) {
  sum.x += static_cast<float>(a.x);
  sum.y += static_cast<float>(a.y);
  sum.z += static_cast<float>(a.z);
}

}  // namespace

// The mode bits are not consulted here: rotations, scales and pivots enter the record even when
// ApplyTransform would leave them out.
void Placement::AccumulateTransform(TransformRecord* record) const {
  if (!record) return;
  Add(record->position, position);
  Add(record->pivot, pivot);
  record->scale.x *= scale.x;
  record->scale.y *= scale.y;
  record->scale.z *= scale.z;
  Add(record->rotation, rotation);
  Add(record->pre_rotation, pre_rotation);
}
