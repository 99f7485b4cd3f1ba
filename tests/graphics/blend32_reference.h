/*
 * Gives the expected 32-bit pixel for either family through one shared frame: Compose masks the
 * source, settles the top byte and calls the family's lambda once for each colour channel. The
 * families round differently: at level 128, 255 over 255 gives 127 + 127 = 254 in Plain, but 65280
 * / 256 = 255 in Mmx. A routine must therefore be compared with its own family.
 */
#pragma once

// The 32-bit pixel operations written from the blend formulas with no look-up table, one function per
// family: the plain routines' values (factors out of 255 and 256 through MulTable255 and LevelTable256)
// and the MMX routines' (factors out of 256, a byte x weighing w(x) = x + 1, 0 for 0).

#include <algorithm>
#include <cstdint>

#include "graphics/blit_params.h"

namespace reference32 {

inline int Byte(uint32_t pixel, int i) { return (pixel >> (8 * i)) & 0xFF; }
inline int M(int a, int b) { return a * b / 255; }
inline int L(int l, int v) { return l * v / 256; }
inline int W(int x) { return x == 0 ? 0 : x + 1; }

// ts and td are the top bytes of source and destination. With 200 over 100, BLIT_FLAGCLEAR gives
// 200 + 100 - 255 = 45 and BLIT_FLAGSET gives 255 - 100 = 155.
inline int NewTrans(uint32_t mode, uint32_t variant, int ts, int td) {
  if (mode == BLEND_ALPHAFLAGDST) return td;
  switch (variant) {
    case BLIT_FLAGSRC:
      return ts;
    case BLIT_FLAGCLEAR:
      return std::max(0, ts + td - 255);
    case BLIT_FLAGSET:
      return 255 - std::max(0, ts - td);
  }
  return td;
}

// The channel results must lie in 0..255: they are shifted into place unmasked and would spill
// into the next byte.
template <class ChannelFn>
uint32_t Compose(const BlitParams& p, uint32_t source, uint32_t d, ChannelFn channel) {
  // The mask touches the colours only; the top byte survives because it also serves as the weight
  // ts.
  const uint32_t s = source & (p.channelMask | 0xFF000000u);
  const int ts = Byte(s, 3), td = Byte(d, 3);
  uint32_t out = static_cast<uint32_t>(NewTrans(p.flags & 0x0F, p.flags & 0x30, ts, td)) << 24;
  for (int i = 0; i < 3; ++i) out |= static_cast<uint32_t>(channel(Byte(s, i), Byte(d, i), ts, td)) << (8 * i);
  return out;
}

// The plain family.
inline uint32_t Plain(const BlitParams& p, uint32_t source, uint32_t dest, uint32_t rule) {
  const uint32_t mode = p.flags & 0x0F;
  // When weighted, ts is the destination's share: 255 keeps the destination colour, 0 leaves the
  // source at the strength the level gives it.
  const bool weighted = p.flags & BLIT_SRCTRANS;
  const int l = p.level;
  return Compose(p, source, dest, [&](int s, int d, int ts, int td) {
    const auto lightened = [&] {
      const int v = l <= 256 ? L(l, s) : L(512 - l, s) + L(l - 256, 255);
      return weighted ? M(255 - ts, v) + M(ts, d) : v;
    };
    switch (mode) {
      case BLEND_COPY:
        return weighted ? M(255 - ts, s) + M(ts, d) : s;
      case BLEND_BRIGHT:
        return lightened();
      case BLEND_ALPHA: {
        if (l > 256) return lightened();
        if (!weighted) return L(l, s) + L(256 - l, d);
        const int o = L(l, 255 - ts);
        return M(o, s) + M(255 - o, d);
      }
      case BLEND_ADD:
      case BLEND_SUB:
      case BLEND_XOR: {
        const int v = weighted ? M(255 - ts, L(l, s)) : L(l, s);
        return mode == BLEND_ADD ? std::min(255, d + v) : mode == BLEND_SUB ? std::max(0, d - v) : d ^ v;
      }
      case BLEND_RULE: {
        // The level slides the rule byte: 0 gives weight 0 everywhere, 256 gives the byte itself,
        // 511 and above give the full 255.
        int w = std::clamp(Byte(rule, 0) + l - 256, 0, 255);
        if (weighted) w = M(w, 255 - ts);
        return M(w, s) + M(255 - w, d);
      }
      case BLEND_ALPHAFLAGDST: {
        const int o = weighted ? L(l, M(255 - td, 255 - ts)) : L(l, 255 - td);
        return M(o, s) + M(255 - o, d);
      }
    }
    return -1;
  });
}

// The MMX family.
inline uint32_t Mmx(const BlitParams& p, uint32_t source, uint32_t dest, uint32_t rule) {
  const uint32_t mode = p.flags & 0x0F;
  const bool weighted = p.flags & BLIT_SRCTRANS;
  const int l = p.level;
  const auto over = [](int s, int d, int x) { return (s * W(x) + d * (256 - W(x))) / 256; };
  return Compose(p, source, dest, [&](int s, int d, int ts, int td) {
    const auto lightened = [&] {
      const int k = l - 256;
      const int v = l <= 256 ? s * l / 256 : (s * (256 - k) + 255 * k) / 256;
      return weighted ? (v * (256 - W(ts)) + d * W(ts)) / 256 : v;
    };
    // Level 256 with ts 0 gives L = 255, which W lifts to 256, so nothing is lost at full
    // strength.
    const int scaled = weighted ? W(L(l, 255 - ts)) : l;
    switch (mode) {
      case BLEND_COPY:
        return weighted ? (s * (256 - W(ts)) + d * W(ts)) / 256 : s;
      case BLEND_BRIGHT:
        return lightened();
      case BLEND_ALPHA:
        if (l > 256) return lightened();
        return weighted ? over(s, d, L(l, 255 - ts)) : (s * l + d * (256 - l)) / 256;
      case BLEND_ADD:
        return std::min(255, d + s * scaled / 256);
      case BLEND_SUB:
        // Subtracting before the division rounds the amount up: d 5, s 1 and scaled 128 give 1152
        // / 256 = 4, where Plain at level 128 keeps 5.
        return std::max(0, 256 * d - s * scaled) / 256;
      case BLEND_XOR:
        return d ^ (s * scaled / 256);
      case BLEND_RULE: {
        const int r = std::clamp(Byte(rule, 0) + l - 256, 0, 255);
        return over(s, d, weighted ? r * W(255 - ts) / 256 : r);
      }
      case BLEND_ALPHAFLAGDST:
        return over(s, d, weighted ? L(l, 255 - ts) * (256 - W(td)) / 256 : L(l, 255 - td));
    }
    return -1;
  });
}

}  // namespace reference32
