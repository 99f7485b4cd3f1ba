/*
 * Works out one 16-bit pixel in three steps: decide from the flags whether the source pixel is
 * skipped, blend each five-bit channel on its own, then set bit 15 by the variant. It keeps no
 * state and takes all its settings from the block, so a test can call it pixel by pixel beside a
 * routine. Plain blending weighs the source in thirty-seconds; brightening and the rule mode with
 * a soft edge accept levels up to 64.
 */
#pragma once

// The 16-bit pixel operation written straight from the blend-mode and selection rules, with no look-up
// table: what every 16-bit routine must write for one source pixel over one destination pixel.

#include <algorithm>
#include <cstdint>
#include <optional>

#include "graphics/blit_params.h"

namespace reference16 {

inline int Channel(uint32_t pixel, int i) { return (pixel >> (5 * i)) & 0x1F; }

inline int FloorDiv32(int v) { return v / 32; }  // v is never negative here
// Rounding the subtracted part up equals truncating the difference: 5 - 1/32 is stored as 4, and 5
// - ceil(1/32) is 4 too.
inline int CeilDiv32(int v) { return (v + 31) / 32; }

inline int Lerp(int l, int s, int d) { return FloorDiv32(s * l + d * (32 - l)); }
inline int Bright(int l, int s) { return l <= 32 ? FloorDiv32(s * l) : FloorDiv32(s * (64 - l) + 31 * (l - 32)); }
inline int Add(int l, int s, int d) { return std::min(31, d + FloorDiv32(s * l)); }
inline int Sub(int l, int s, int d) { return std::max(0, d - CeilDiv32(s * l)); }

// The pixel written, or nothing when the source pixel is skipped. `rule` is read in modes 5 and 6 only.
inline std::optional<uint16_t> Pixel(const BlitParams& p, uint16_t s, uint16_t d, uint16_t rule) {
  const uint32_t mode = p.flags & 0x0F;
  const uint32_t variant = p.flags & 0x30;
  // Compared as a whole byte, so 0x90000 matches none of the cases below.
  const uint32_t selection = p.flags & 0xFF0000;
  const int l = p.level;
  const uint32_t key = p.colorKey & 0x7FFF;
  const bool flagged = s & 0x8000;
  const uint32_t colour = s & 0x7FFF;

  bool skipped = false;
  if (mode == BLEND_FLAGALPHA)
    skipped = !flagged && colour == key;
  else if (mode == BLEND_FLAGADD || mode == BLEND_FLAGSUB)
    skipped = selection == 0x40000 && colour == key;
  else if (selection == 0x50000)
    skipped = flagged || colour == key;
  else if (selection == 0x40000)
    skipped = colour == key;
  else if (selection == 0x10000)
    skipped = flagged;
  // Nothing is returned rather than d: a skipped pixel must keep its bit 15 too, which the variant
  // below could change.
  if (skipped) return std::nullopt;

  const int ruleValue = (rule ^ (p.ruleInvert[0] & 0xFFFF)) & 0x1F;
  auto channel = [&](int i) -> int {
    const int sc = Channel(s, i), dc = Channel(d, i);
    switch (mode) {
      case BLEND_COPY: return sc;
      case BLEND_BRIGHT: return Bright(l, sc);
      case BLEND_ALPHA: return Lerp(l, sc, dc);
      case BLEND_ADD: return Add(l, sc, dc);
      case BLEND_SUB: return Sub(l, sc, dc);
      case BLEND_RULE: {
        // Rules 1 to 31 become 2 to 32, so 31 reaches full weight at level 32. A rule of 1 there
        // weighs 2, and source 31 over 0 gives 62 / 32 = 1.
        const int lifted = ruleValue == 0 ? 0 : ruleValue + 1;
        return Lerp(std::clamp(lifted + l - 32, 0, 32), sc, dc);
      }
      case BLEND_RULECUT: return ruleValue < l ? sc : dc;
      case BLEND_FLAGADD: return flagged ? Add(l, sc, dc) : FloorDiv32(sc * l);
      case BLEND_FLAGSUB: return flagged ? Sub(l, sc, dc) : FloorDiv32(sc * l);
      case BLEND_FLAGALPHA: return flagged ? Lerp(l, sc, dc) : sc;
      case BLEND_XOR: return sc ^ dc;
      case BLEND_ALPHAFLAGDST: return d & 0x8000 ? sc : Lerp(l, sc, dc);
      case BLEND_ALPHAKEYDST: return (d & 0x7FFF) == (p.destColorKey & 0x7FFF) ? Lerp(l, sc, dc) : sc;
      case BLEND_AND: return Channel(s & p.channelMask, i);
    }
    return -1;
  };
  uint32_t out = channel(0) | channel(1) << 5 | channel(2) << 10;
  // The channels fill bits 0 to 14, so a variant not listed here leaves bit 15 clear.
  switch (variant) {
    case BLIT_FLAGSRC: out |= s & 0x8000; break;
    case BLIT_FLAGSET: out |= 0x8000; break;
    case BLIT_FLAGINVERT: out |= ~d & 0x8000; break;
  }
  return static_cast<uint16_t>(out);
}

}  // namespace reference16
