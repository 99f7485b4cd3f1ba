#pragma once

#include <cstdint>

#include "core/rect.h"
#include "graphics/matrix4.h"
#include "graphics/transform_record.h"

class PlacedNode;

struct Angle3 {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
};

// Where a display node stands: a position with an optional pivot, scale, rotation and rotation about the
// parent's origin, a per-frame callback, and the conversions between its coordinates and the screen's. The
// fields are the game's to set directly; setters exist where a subclass must notice the change.
class Placement {
 public:
  using Callback = int (*)(PlacedNode* placed);

  // Bits of `mode`: which parts of the transform block ApplyTransform uses.
  static constexpr int kSubtractPivot = 0x1;
  static constexpr int kScale = 0x2;
  static constexpr int kRotate = 0x4;
  static constexpr int kPreRotate = 0x8;

  Callback callback = nullptr;  // run by Node::Update of placed nodes and by NODE_CALLBACK
  Matrix4* matrix = &CurrentMatrix;
  Vector3 position;
  Vector3 pivot;
  Vector3 scale{1.0f, 1.0f, 1.0f};
  Angle3 rotation;
  Angle3 pre_rotation;
  int mode = kSubtractPivot | kScale;
  TransformRecord accumulated;  // this node's part of the traversal in progress

  // SetPositionF of the point.
  virtual void SetPosition(const POINT& point);
  virtual void SetPositionF(float x, float y);
  // The screen rectangle the node covers; nothing here.
  virtual void GetBounds(RECT& bounds);
  // Move points and rectangles between this node's coordinates and the screen's. Only where the node's
  // position lands counts: its own rotation, scale and pivot play no part.
  virtual void ToScreen(POINT* points, int count) = 0;
  virtual void ToScreenRect(RECT& rect) = 0;
  virtual void ToLocal(POINT* points, int count) = 0;
  virtual void ToLocalRect(RECT& rect) = 0;
  // Pre-multiplies the matrix (null: nothing) so that a local point has the pivot subtracted, is scaled,
  // rotated, moved to the position and rotated about the parent's origin, as the mode bits ask.
  virtual void ApplyTransform(Matrix4* target) const;
  // Adds this transform block into the record (null: nothing); scales multiply.
  virtual void AccumulateTransform(TransformRecord* record) const;

 protected:
  Placement() = default;
  ~Placement() = default;
};
