#pragma once

// What the plain and the MMX 32-bit families decide alike, once per call.

#include <cstdint>
#include <type_traits>

#include "graphics/blit_params.h"

namespace blit32 {

// Modes 0-5, 10 and 11 have 32-bit routines.
constexpr bool HasMode(uint32_t mode) { return mode <= BLEND_RULE || mode == BLEND_XOR || mode == BLEND_ALPHAFLAGDST; }

// BLEND_ALPHAFLAGDST keeps the destination's transparency byte: one routine serves its four variants.
template <uint32_t Mode, uint32_t V>
inline constexpr uint32_t kVariantOf = Mode == BLEND_ALPHAFLAGDST ? BLIT_FLAGSRC : V;

// Above level 256, BLEND_BRIGHT and BLEND_ALPHA lighten the source towards white.
template <uint32_t Mode>
constexpr bool Lightens(int level) {
  return (Mode == BLEND_BRIGHT || Mode == BLEND_ALPHA) && level > 256;
}

// Calls run(lighten, weighted) with two std::bool_constant tags for the form of the call: lightening or
// not, and weighted by the source's opacity when the BLIT_SRCTRANS bit is set, whatever else the selection
// byte holds.
template <uint32_t Mode, class Run>
inline void WithForm(const BlitParams& params, Run&& run) {
  using Yes = std::true_type;
  using No = std::false_type;
  const bool weighted = params.flags & BLIT_SRCTRANS;
  if constexpr (Mode == BLEND_BRIGHT || Mode == BLEND_ALPHA) {
    if (Lightens<Mode>(params.level)) return weighted ? run(Yes{}, Yes{}) : run(Yes{}, No{});
  }
  weighted ? run(No{}, Yes{}) : run(No{}, No{});
}

}  // namespace blit32
