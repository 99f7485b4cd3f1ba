#pragma once

#include "graphics/blit_params.h"
#include "tests/graphics/pixel_surface.h"

inline constexpr uint32_t kVariants[] = {BLIT_FLAGSRC, BLIT_FLAGCLEAR, BLIT_FLAGSET, BLIT_FLAGINVERT};

// Destination, source and rule rectangles of one size for a blend routine, each framed by canaries; the
// source runs the other way up from the destination, so both pitch signs are exercised in every call.
template <class Pixel>
struct BlitScene {
  BlitScene(int width, int rows, bool bottomUp, Pixel canary)
      : dst(width, rows, bottomUp, canary), src(width, rows, !bottomUp, canary), rule(width, rows, bottomUp, canary) {}

  // Runs the routine over the first `width` columns; the rule only when the mode reads one.
  void Draw(BlitFunc routine, const BlitParams& p, bool withRule, int width) {
    routine(dst.Origin(), src.Origin(), withRule ? rule.Origin() : nullptr, width, &p, dst.Pitch(), src.Pitch(),
            withRule ? rule.Pitch() : 0, dst.height());
  }
  void Draw(BlitFunc routine, const BlitParams& p, bool withRule) { Draw(routine, p, withRule, dst.width()); }

  PixelSurface<Pixel> dst, src, rule;
};
