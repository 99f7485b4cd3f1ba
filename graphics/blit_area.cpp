/*
 * Works out which pixels a blit may touch before a routine runs, as the routines clip nothing
 * themselves. The source rectangle is cut first, then its placement on the destination, and the
 * rule image is checked last because it is measured against the final area. The setup is complete
 * only when the answer is kDraw; other answers can leave it partly filled.
 */
#include "graphics/blit_area.h"

#include <algorithm>

#include "graphics/blit_tables.h"
#include "graphics/image.h"

namespace {

BlitClip ClipBlit(const Image& destination, int x, int y, const Image& source, const RECT* sourceRect,
                  const RECT* clip, BlitArea* area) {
  RECT from;
  if (!IntersectRect(from, sourceRect != nullptr ? *sourceRect : source.Bounds(), source.Bounds()))
    return BlitClip::kRefused;
  RECT limit = destination.Bounds();
  if (clip != nullptr && !IntersectRect(limit, *clip, destination.Bounds())) return BlitClip::kNothing;

  // In 64 bits: a caller's position far off the image must not wrap onto it.
  const int64_t left = int64_t{x} + (sourceRect != nullptr ? int64_t{from.left} - sourceRect->left : 0);
  // A sourceRect top of -3 cut to 0 moves a y of 10 down to 13; a null sourceRect moves nothing.
  const int64_t top = int64_t{y} + (sourceRect != nullptr ? int64_t{from.top} - sourceRect->top : 0);
  const int64_t l = std::max<int64_t>(left, limit.left);
  const int64_t t = std::max<int64_t>(top, limit.top);
  const int64_t r = std::min<int64_t>(left + RectWidth(from), limit.right);
  const int64_t b = std::min<int64_t>(top + RectHeight(from), limit.bottom);
  if (r <= l || b <= t) return BlitClip::kNothing;

  // The casts lose nothing: a non-empty intersection lies within limit, whose edges are 32-bit.
  area->destination = RECT{static_cast<int32_t>(l), static_cast<int32_t>(t), static_cast<int32_t>(r),
                           static_cast<int32_t>(b)};
  // With left -5, l 0 and from.left 2, reading starts at source column 7.
  area->sourceX = static_cast<int>(from.left + (l - left));
  area->sourceY = static_cast<int>(from.top + (t - top));
  return BlitClip::kDraw;
}

// The rule pixel under the area's first source pixel, with the rule image's pitch: null when there is no
// rule image, when it is not of `bits` bits a pixel, or when it does not cover the area.
const uint8_t* RulePixels(const Image* rule, int bits, const BlitArea& area, int* pitch) {
  if (rule == nullptr || rule->Depth() != bits) return nullptr;
  const RECT& bounds = rule->Bounds();
  // The rule image is addressed with source coordinates, not destination ones.
  const RECT needed{area.sourceX, area.sourceY, area.sourceX + area.Width(), area.sourceY + area.Rows()};
  if (needed.left < bounds.left || needed.top < bounds.top || needed.right > bounds.right ||
      needed.bottom > bounds.bottom)
    return nullptr;
  *pitch = rule->GetPitch();
  return rule->PixelAddress(area.sourceX, area.sourceY);
}

bool IsRuleMode(uint32_t flags) {
  const uint32_t mode = flags & BLEND_MODE_MASK;
  return mode == BLEND_RULE || mode == BLEND_RULECUT;
}

}  // namespace

BlitClip SetUpBlit(const Image& destination, int bits, int x, int y, const Image* source, const RECT* sourceRect,
                   const RECT* clip, const BlitParams* params, BlitSetup* setup) {
  if (source == nullptr) return BlitClip::kRefused;
  const BlitClip clipped = ClipBlit(destination, x, y, *source, sourceRect, clip, &setup->area);
  if (clipped != BlitClip::kDraw) return clipped;
  setup->params = params != nullptr ? *params : BlitParams{};
  PrepareBlitParams(setup->params, bits);
  // Other modes leave rule and rulePitch untouched, so the routine gets null and 0 only from a
  // freshly constructed setup.
  if (IsRuleMode(setup->params.flags)) {
    setup->rule = RulePixels(setup->params.ruleImage, bits, setup->area, &setup->rulePitch);
    if (setup->rule == nullptr) return BlitClip::kRefused;
  }
  return BlitClip::kDraw;
}
