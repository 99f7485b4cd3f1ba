#pragma once

#include <cstdint>

#include "core/rect.h"
#include "graphics/blit_params.h"
#include "graphics/dib_image.h"
#include "graphics/shape_blit.h"
#include "graphics/sprite_cell.h"

struct TextState;

// A reference-counted pixel buffer, 16 bits (Image16) or 32 bits (Image32) a pixel, with the rectangle of
// its pixels (bounds) and the rectangle drawing has touched since the display tree last painted it (dirty).
// Every drawing operation clips to the bounds and ends by adding what it drew to the dirty rectangle.
class Image : public DibImage {
 public:
  explicit Image(int bitCount) : DibImage(bitCount) {}

  // bounds := (0, 0, width, |height|), then the pixels; 1 made, 0 not (the bounds stay empty, so nothing is
  // ever drawn on an image without pixels).
  int Create(int width, int height) override;

  virtual void AddRef() { ++refCount_; }
  // Drops one reference and deletes the image with the last; a count already 0 answers 0 and does nothing.
  // Answers the count left.
  virtual int Release();
  // Mode 0: this image, with one more reference. 1: a new image of the same depth and size, all pixels 0.
  // 2: a new image of the same depth holding a copy of rect (the whole image when null). Null for any other
  // mode, or when the new image cannot be made. The caller owns the reference answered.
  virtual Image* Clone(int mode, const RECT* rect);
  // Blit of the cell's source rectangle with the cell's origin placed at (x, y).
  virtual int BlitCell(int x, int y, Image* source, const SpriteCell* cell, const RECT* clip,
                       const BlitParams* params);
  // Composes sourceRect of source (the whole source when null; clipped to it) at (x, y) through the blend
  // routine of params (a plain copy when null), clipped to the bounds and the clip when one is given.
  // 0 for no source, a source rectangle that misses the source, a source this depth cannot take, no routine
  // for the mode and variant, or in the rule modes a rule image missing, of another depth or not covering
  // the area; 1 when drawn, or when nothing was left to draw.
  virtual int Blit(int x, int y, Image* source, const RECT* sourceRect, const RECT* clip,
                   const BlitParams* params) = 0;
  // The source mapped onto the destination quadrilateral (triangle): the pixels inside take the source
  // pixels interpolated between the paired source vertices, each composed by the plain routine of params
  // (a plain copy when null), within the clip (the bounds when null) and the bounds. 0 with nothing drawn
  // for no routine, no source or one of another depth, or in the rule modes no rule image of this depth;
  // else 1, the shape's clipped bounding box added to the dirty rectangle.
  virtual int BlitQuad(const ShapeVertex destVertices[4], Image* source, const ShapeVertex sourceVertices[4],
                       const RECT* clip, const BlitParams* params);
  virtual int BlitTriangle(const ShapeVertex destVertices[3], Image* source, const ShapeVertex sourceVertices[3],
                           const RECT* clip, const BlitParams* params);
  // Resamples sourceRect of source (the whole source when null) to the destination rectangle. Only 32-bit
  // images draw; here it does nothing.
  virtual void BlitScaled(const RECT* /*destination*/, Image* /*source*/, const RECT* /*sourceRect*/) {}
  // FillRect of {x, y, x + width, y + height}.
  virtual void FillRectXYWH(int x, int y, int width, int height, uint32_t colour, int opacity);
  // Fills the rectangle (the whole image when null), clipped to the bounds, with the colour (0xRRGGBB, or an
  // RGB555 word at 16 bits) at the opacity byte: at 16 bits opacity 0 sets the flag bit (transparent) and
  // any other clears it; at 32 bits the transparency byte becomes 255 − opacity.
  virtual void FillRect(const RECT* rect, uint32_t colour, int opacity) = 0;
  // Gives every pixel of the rectangle (the whole image when null), clipped to the bounds, the opacity of
  // FillRect; the colours stay.
  virtual void SetOpacity(const RECT* rect, int opacity) = 0;
  // Draws one Shift-JIS character (a byte, or lead byte × 256 + trail byte) at the state's pen, moving the
  // pen and telling the state's callback each step (graphics/text_state.h); here through the DC's text
  // output. 1 handled; 0 when the image has no DC.
  virtual int DrawChar(TextState* state, int character);

  // dirty := (dirty ∪ rect) ∩ bounds; null makes the whole image dirty.
  void AddDirty(const RECT* rect);
  const RECT& Bounds() const { return bounds_; }
  const RECT& DirtyRect() const { return dirty_; }
  void ClearDirty() { dirty_ = RECT{}; }
  int RefCount() const { return refCount_; }

 protected:
  // The rectangle clipped to the bounds (the bounds when null) in *out; false when nothing is left.
  bool ClipToBounds(const RECT* rect, RECT* out) const;

  int refCount_ = 1;  // holders that embed an image (canvas sprites) release it themselves

 private:
  RECT bounds_{};
  RECT dirty_{};
};

// A new image of 16 or 32 bits a pixel, without pixels until Image::Create or a loader runs; null for any
// other depth.
Image* CreateImage(int bits);
