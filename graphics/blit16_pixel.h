#pragma once

// What one 16-bit blend mode and variant make of one source and one destination pixel, shared by the plain
// routines and by the scalar tail of the MMX routines so that the two families cannot drift apart.

#include <algorithm>
#include <cstdint>

#include "graphics/blend_tables16.h"
#include "graphics/blit_params.h"
#include "graphics/pixel_rows.h"

namespace blit16 {

inline constexpr uint32_t kFlag = 0x8000;
inline constexpr uint32_t kColour = 0x7FFF;

// Which source pixels a call skips, decided once per call.
enum class Select {
  kNone,       // every source pixel is drawn
  kFlagOrKey,  // exactly BLIT_SRCTRANS | BLIT_COLORKEY: flagged, or the whole value equal to the key
  kKey,        // exactly BLIT_COLORKEY: the colour equal to the key
  kFlag,       // exactly BLIT_SRCTRANS: flagged
  kFlagAlpha,  // BLEND_FLAGALPHA, whatever the flags: the whole value equal to the key (so unflagged)
};

template <Select S>
struct SelectTag {
  static constexpr Select value = S;
};

// Calls f(SelectTag<case>{}) for the selection case of `flags` under mode M.
template <uint32_t M, class F>
inline void WithSelection(uint32_t flags, F&& f) {
  const uint32_t bits = flags & BLIT_SELECT_MASK;
  if constexpr (M == BLEND_FLAGALPHA) {
    f(SelectTag<Select::kFlagAlpha>{});
  } else if constexpr (M == BLEND_FLAGADD || M == BLEND_FLAGSUB) {
    if (bits == BLIT_COLORKEY)
      f(SelectTag<Select::kKey>{});
    else
      f(SelectTag<Select::kNone>{});
  } else {
    switch (bits) {
      case BLIT_SRCTRANS | BLIT_COLORKEY:
        f(SelectTag<Select::kFlagOrKey>{});
        break;
      case BLIT_COLORKEY:
        f(SelectTag<Select::kKey>{});
        break;
      case BLIT_SRCTRANS:
        f(SelectTag<Select::kFlag>{});
        break;
      default:
        f(SelectTag<Select::kNone>{});
        break;
    }
  }
}

template <Select S>
inline bool Skips(uint32_t s, uint32_t key) {
  if constexpr (S == Select::kFlagOrKey) return (s & kFlag) || s == key;
  if constexpr (S == Select::kKey) return (s & kColour) == key;
  if constexpr (S == Select::kFlag) return (s & kFlag) != 0;
  if constexpr (S == Select::kFlagAlpha) return s == key;
  return false;
}

// The block's fields as one call reads them, fixed once per call.
struct Call {
  int level = 0;
  uint32_t key = 0;                 // 15 bits: a key with higher bits would match in one family and not the other
  uint32_t destKey = 0;             // 15 bits, likewise
  uint32_t andMask = 0;             // with bit 15, so that BLIT_FLAGSRC passes the source's flag in both families
  uint32_t invert = 0;              // the rule inversion mask, low 16 bits
  const uint8_t* row = nullptr;     // the level's row where it does not depend on the pixel
  const uint8_t* addRow = nullptr;  // BLEND_FLAGSUB: the row for unflagged source pixels
};

inline const uint8_t* Row(const uint8_t (&table)[32][32]) { return &table[0][0]; }

template <uint32_t M>
inline Call MakeCall(const BlitParams& p) {
  Call c;
  c.level = p.level;
  c.key = p.colorKey & kColour;
  c.destKey = p.destColorKey & kColour;
  c.andMask = (p.channelMask | kFlag) & 0xFFFF;
  c.invert = p.ruleInvert[0] & 0xFFFF;
  const int l = c.level;
  if constexpr (M == BLEND_BRIGHT || M == BLEND_ADD || M == BLEND_FLAGADD) c.row = Row(AddTable16[l]);
  if constexpr (M == BLEND_SUB || M == BLEND_FLAGSUB) c.row = Row(SubTable16[l]);
  if constexpr (M == BLEND_FLAGSUB) c.addRow = Row(AddTable16[l]);
  if constexpr (M == BLEND_ALPHA || M == BLEND_FLAGALPHA || M == BLEND_ALPHAFLAGDST || M == BLEND_ALPHAKEYDST)
    c.row = Row(LerpTable16[l]);
  return c;
}

// The three channels of both colours as indices into one 1024-byte row, ten bits apart.
inline uint32_t PairIndex(uint32_t s, uint32_t d) {
  return SpreadTable16[s & kColour] << 5 | SpreadTable16[d & kColour];
}
inline uint32_t SourceIndex(uint32_t s) { return SpreadTable16[s & kColour] << 5; }

inline uint32_t Look(const uint8_t* row, uint32_t index) {
  return row[index & 0x3FF] | row[(index >> 10) & 0x3FF] << 5 | row[(index >> 20) & 0x3FF] << 10;
}

// A 16-bit constant in every pixel of the word type T: one pixel in uint16_t, two in uint32_t.
template <class T>
inline constexpr T Each(uint32_t v) {
  return static_cast<T>(v * 0x10001u);
}

// The modes that need no table: one pixel (T = uint16_t) or a pair of pixels (T = uint32_t) at a time.
template <uint32_t M, class T>
inline T WordColour(T s, T d, T andMask) {
  if constexpr (M == BLEND_COPY) return s & Each<T>(kColour);
  if constexpr (M == BLEND_XOR) return (s ^ d) & Each<T>(kColour);
  if constexpr (M == BLEND_AND) return s & andMask & Each<T>(kColour);
}

template <uint32_t V, class T>
inline T WithFlag(T colour, T s, T d) {
  if constexpr (V == BLIT_FLAGSRC) return colour | (s & Each<T>(kFlag));
  if constexpr (V == BLIT_FLAGCLEAR) return colour;
  if constexpr (V == BLIT_FLAGSET) return colour | Each<T>(kFlag);
  if constexpr (V == BLIT_FLAGINVERT) return colour | (~d & Each<T>(kFlag));
}

inline constexpr bool UsesRule(uint32_t m) { return m == BLEND_RULE || m == BLEND_RULECUT; }
inline constexpr bool IsWordMode(uint32_t m) { return m == BLEND_COPY || m == BLEND_XOR || m == BLEND_AND; }

// The new colour (bits 0-14) of a pixel that is not skipped.
template <uint32_t M>
inline uint32_t Colour(uint32_t s, uint32_t d, uint32_t rule, const Call& c) {
  if constexpr (IsWordMode(M)) {
    return WordColour<M, uint16_t>(static_cast<uint16_t>(s), static_cast<uint16_t>(d),
                                   static_cast<uint16_t>(c.andMask));
  } else if constexpr (M == BLEND_BRIGHT) {
    return Look(c.row, SourceIndex(s));
  } else if constexpr (M == BLEND_ALPHA || M == BLEND_ADD || M == BLEND_SUB) {
    return Look(c.row, PairIndex(s, d));
  } else if constexpr (M == BLEND_RULE) {
    const int m = (rule ^ c.invert) & 0x1F;
    const int w = std::clamp((m ? m + 1 : 0) + c.level - 32, 0, 32);
    return Look(Row(LerpTable16[w]), PairIndex(s, d));
  } else if constexpr (M == BLEND_RULECUT) {
    const int m = (rule ^ c.invert) & 0x1F;
    return Look(Row(LerpTable16[m < c.level ? 32 : 0]), PairIndex(s, d));
  } else if constexpr (M == BLEND_FLAGADD) {
    return Look(c.row, s & kFlag ? PairIndex(s, d) : SourceIndex(s));
  } else if constexpr (M == BLEND_FLAGSUB) {
    return s & kFlag ? Look(c.row, PairIndex(s, d)) : Look(c.addRow, SourceIndex(s));
  } else if constexpr (M == BLEND_FLAGALPHA) {
    return s & kFlag ? Look(c.row, PairIndex(s, d)) : s & kColour;
  } else if constexpr (M == BLEND_ALPHAFLAGDST) {
    return d & kFlag ? s & kColour : Look(c.row, PairIndex(s, d));
  } else if constexpr (M == BLEND_ALPHAKEYDST) {
    return (d & kColour) == c.destKey ? Look(c.row, PairIndex(s, d)) : s & kColour;
  }
}

template <uint32_t M, uint32_t V, Select S>
inline void Pixel(uint16_t* dst, const uint16_t* src, const uint16_t* rule, const Call& c) {
  const uint32_t s = *src;
  if (Skips<S>(s, c.key)) return;
  const uint32_t d = *dst;
  uint32_t r = 0;
  if constexpr (UsesRule(M)) r = *rule;
  *dst = static_cast<uint16_t>(WithFlag<V, uint32_t>(Colour<M>(s, d, r, c), s, d));
}

// Pixels [from, width) of one row, one at a time.
template <uint32_t M, uint32_t V, Select S>
inline void Pixels(uint16_t* dst, const uint16_t* src, const uint16_t* rule, int from, int width, const Call& c) {
  for (int x = from; x < width; ++x) Pixel<M, V, S>(dst + x, src + x, UsesRule(M) ? rule + x : nullptr, c);
}

}  // namespace blit16
