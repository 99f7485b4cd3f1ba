#pragma once

#include <cstdint>

#include "core/rect.h"
#include "graphics/blit_params.h"

class Image;

// Where one blit draws and reads, once clipped: every pixel of the destination rectangle lies in the
// destination's bounds (and the clip), every pixel it reads lies in the source's bounds.
struct BlitArea {
  RECT destination{};
  int sourceX = 0;  // the source pixel that lands on the destination's top-left pixel
  int sourceY = 0;

  int Width() const { return RectWidth(destination); }
  int Rows() const { return RectHeight(destination); }
};

enum class BlitClip {
  kRefused,  // the blit answers 0
  kNothing,  // nothing of it lands inside the destination: the blit answers 1
  kDraw,
};

// What a blit hands its routine, but for the pixel pointers of its depth.
struct BlitSetup {
  BlitArea area;
  BlitParams params;  // the caller's block (or a plain copy's), prepared for the depth
  const uint8_t* rule = nullptr;  // BLEND_RULE and BLEND_RULECUT: the rule pixel under the first source pixel
  int rulePitch = 0;
};

// The steps every blit of `bits` bits a pixel shares. sourceRect (the whole source when null) is clipped to
// the source's bounds and the destination moves with its left and top edges; the destination rectangle is
// that size placed at (x, y), clipped to the destination's bounds and to the clip when one is given. The
// caller's block is copied and prepared (PrepareBlitParams). Refused: no source, a source rectangle missing
// the source, or in the rule modes a rule image that is missing, not of `bits` bits or not covering the area.
BlitClip SetUpBlit(const Image& destination, int bits, int x, int y, const Image* source, const RECT* sourceRect,
                   const RECT* clip, const BlitParams* params, BlitSetup* setup);
