#pragma once

#include <cstdint>

#include "core/rect.h"
#include "graphics/blit_params.h"

// The textured quadrilaterals and triangles of the image blits, drawn on plain pixel buffers: each
// destination pixel inside the shape takes the source pixel found by interpolating the source vertices
// along the edges and then along the scanline in 16.16 fixed point, composed by the plain routine of the
// block's mode and variant, one pixel a call.

// A vertex of a shape.
struct ShapeVertex {
  int16_t x = 0;
  int16_t y = 0;
};

// An image as the shape blits see it.
struct PixelView {
  void* pixels = nullptr;  // the top-left pixel
  int pitch = 0;           // signed byte step from one row to the next
  int width = 0;
  int height = 0;
  int bits = 0;  // 16 or 32
};

// `rule` is the block's rule image for BLEND_RULE and BLEND_RULECUT (null when it has none); `clip` null
// means the destination's bounds, and is intersected with them otherwise; `params` null means a block of
// zeros. Source and rule samples outside their images are skipped.
// Answers 0 with nothing drawn when the plain table has no routine for the block, when the source is
// missing or of another depth than the destination, or when a rule mode has no rule image of that depth.
// Otherwise answers 1 and sets *dirty to the shape's bounding box clipped (possibly empty), the rectangle
// the image adds to its dirty rectangle.
int BlitQuadPixels(const PixelView& destination, const ShapeVertex destVertices[4], const PixelView* source,
                   const ShapeVertex sourceVertices[4], const PixelView* rule, const RECT* clip,
                   const BlitParams* params, RECT* dirty);
int BlitTrianglePixels(const PixelView& destination, const ShapeVertex destVertices[3], const PixelView* source,
                       const ShapeVertex sourceVertices[3], const PixelView* rule, const RECT* clip,
                       const BlitParams* params, RECT* dirty);
