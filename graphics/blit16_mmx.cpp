// The MMX twins of the 16-bit routines: four pixels a group, one 16-bit element each, with masks in place
// of branches; the last width % 4 pixels of a row go through the plain pixel operation. Every routine
// writes exactly the pixels of its plain twin.

#include <mmintrin.h>

#include <cstring>

#include "graphics/blit16.h"
#include "graphics/blit16_pixel.h"
#include "graphics/make_blit_table.h"

namespace {

using namespace blit16;

inline __m64 Load(const uint16_t* p) {
  __m64 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void Store(uint16_t* p, __m64 v) { std::memcpy(p, &v, sizeof v); }

inline __m64 Set(uint32_t v) { return _mm_set1_pi16(static_cast<short>(v)); }

// A 16-bit constant in all four elements, folded at compile time.
typedef short Elements __attribute__((vector_size(8)));
constexpr __m64 Each4(short v) { return (__m64)(Elements){v, v, v, v}; }

// a where the mask is all ones, b elsewhere.
inline __m64 Choose(__m64 mask, __m64 a, __m64 b) {
  return _mm_or_si64(_mm_and_si64(mask, a), _mm_andnot_si64(mask, b));
}

// All ones in the elements whose flag bit is set.
inline __m64 Flagged(__m64 v) { return _mm_srai_pi16(v, 15); }

constexpr __m64 kBlue = Each4(static_cast<short>(0x001F));
constexpr __m64 kGreen = Each4(static_cast<short>(0x03E0));
constexpr __m64 kRed = Each4(static_cast<short>(0x7C00));
constexpr __m64 kColours = Each4(static_cast<short>(kColour));
constexpr __m64 kFlags = Each4(static_cast<short>(kFlag));
constexpr __m64 kOne = Each4(static_cast<short>(1));
constexpr __m64 kFull = Each4(static_cast<short>(32));

// BLEND_BRIGHT above level 32 lightens towards white: a form of its own, chosen once per call.
constexpr uint32_t kLightenForm = 16;

// The element vectors of one call.
struct Vectors {
  __m64 key, destKey, level, invLevel, andMask, invert, lightWeight, whiteWeight;
};

Vectors MakeVectors(const Call& c) {
  Vectors v;
  v.key = Set(c.key);
  v.destKey = Set(c.destKey);
  v.level = Set(c.level);
  v.invLevel = Set(32 - c.level);
  v.andMask = Set(c.andMask);
  v.invert = Set(c.invert);
  v.lightWeight = Set(64 - c.level);
  v.whiteWeight = Set(c.level - 32);
  return v;
}

// (s·w + d·(32 − w)) >> 5 in each channel; bit 15 of the result is 0.
inline __m64 Lerp(__m64 s, __m64 d, __m64 w, __m64 iw) {
  auto mix = [&](__m64 sc, __m64 dc) { return _mm_add_pi16(_mm_mullo_pi16(sc, w), _mm_mullo_pi16(dc, iw)); };
  const __m64 b = _mm_srli_pi16(mix(_mm_and_si64(s, kBlue), _mm_and_si64(d, kBlue)), 5);
  const __m64 g =
      _mm_and_si64(mix(_mm_srli_pi16(_mm_and_si64(s, kGreen), 5), _mm_srli_pi16(_mm_and_si64(d, kGreen), 5)), kGreen);
  const __m64 r = _mm_and_si64(
      _mm_slli_pi16(mix(_mm_srli_pi16(_mm_and_si64(s, kRed), 10), _mm_srli_pi16(_mm_and_si64(d, kRed), 10)), 5), kRed);
  return _mm_or_si64(_mm_or_si64(b, g), r);
}

inline __m64 LerpWeight(__m64 s, __m64 d, __m64 w) { return Lerp(s, d, w, _mm_sub_pi16(kFull, w)); }

// s·l in each channel: ⌊s·l / 32⌋ for levels up to 32.
inline __m64 Scale(__m64 s, __m64 l) {
  const __m64 b = _mm_and_si64(_mm_srli_pi16(_mm_mullo_pi16(_mm_and_si64(s, kBlue), l), 5), kBlue);
  const __m64 g = _mm_and_si64(_mm_srli_pi16(_mm_mullo_pi16(_mm_and_si64(s, kGreen), l), 5), kGreen);
  const __m64 r = _mm_and_si64(_mm_mullo_pi16(_mm_srli_pi16(_mm_and_si64(s, kRed), 5), l), kRed);
  return _mm_or_si64(_mm_or_si64(b, g), r);
}

// The source and destination products of one channel, placed so that 32 in the result is 65536.
struct Products {
  __m64 s, d;
};

// Each channel as s·l and d·32 scaled up to the top of the word, combined by `combine` (which saturates),
// and shifted back.
template <class Combine>
inline __m64 Saturating(__m64 s, __m64 d, __m64 l, Combine combine) {
  const Products b{_mm_mullo_pi16(_mm_slli_pi16(_mm_and_si64(s, kBlue), 6), l),
                   _mm_slli_pi16(_mm_and_si64(d, kBlue), 11)};
  const Products g{_mm_mullo_pi16(_mm_slli_pi16(_mm_and_si64(s, kGreen), 1), l),
                   _mm_slli_pi16(_mm_and_si64(d, kGreen), 6)};
  const Products r{_mm_mullo_pi16(_mm_srli_pi16(_mm_and_si64(s, kRed), 4), l), _mm_slli_pi16(_mm_and_si64(d, kRed), 1)};
  return _mm_or_si64(_mm_or_si64(_mm_srli_pi16(combine(b), 11), _mm_and_si64(_mm_srli_pi16(combine(g), 6), kGreen)),
                     _mm_and_si64(_mm_srli_pi16(combine(r), 1), kRed));
}

// The colours (bits 0-14) of a group as if no pixel were skipped.
template <uint32_t F>
inline __m64 GroupColour(__m64 s, __m64 d, const uint16_t* rule, const Vectors& v) {
  if constexpr (F == BLEND_COPY) {
    return _mm_and_si64(s, kColours);
  } else if constexpr (F == BLEND_BRIGHT) {
    return Scale(s, v.level);
  } else if constexpr (F == kLightenForm) {
    return Lerp(s, kColours, v.lightWeight, v.whiteWeight);
  } else if constexpr (F == BLEND_ALPHA) {
    return Lerp(s, d, v.level, v.invLevel);
  } else if constexpr (F == BLEND_ADD) {
    return Saturating(s, d, v.level, [](Products p) { return _mm_adds_pu16(p.s, p.d); });
  } else if constexpr (F == BLEND_SUB) {
    return Saturating(s, d, v.level, [](Products p) { return _mm_subs_pu16(p.d, p.s); });
  } else if constexpr (F == BLEND_RULE || F == BLEND_RULECUT) {
    const __m64 m = _mm_and_si64(_mm_xor_si64(Load(rule), v.invert), kBlue);
    if constexpr (F == BLEND_RULECUT) return LerpWeight(s, d, _mm_and_si64(_mm_cmpgt_pi16(v.level, m), kFull));
    const __m64 lifted = _mm_add_pi16(m, _mm_and_si64(_mm_cmpgt_pi16(m, _mm_setzero_si64()), kOne));
    const __m64 w = _mm_subs_pu16(_mm_add_pi16(lifted, v.level), kFull);
    return LerpWeight(s, d, Choose(_mm_cmpgt_pi16(w, kFull), kFull, w));
  } else if constexpr (F == BLEND_FLAGADD) {
    const __m64 flagged = Flagged(s);
    return Saturating(s, d, v.level, [flagged](Products p) { return _mm_adds_pu16(p.s, _mm_and_si64(p.d, flagged)); });
  } else if constexpr (F == BLEND_FLAGSUB) {
    const __m64 flagged = Flagged(s);
    return Saturating(s, d, v.level, [flagged](Products p) { return Choose(flagged, _mm_subs_pu16(p.d, p.s), p.s); });
  } else if constexpr (F == BLEND_FLAGALPHA) {
    // Unflagged pixels that differ from the key are copied; pixels equal to the key are not written.
    const __m64 blended = _mm_or_si64(Flagged(s), _mm_cmpeq_pi16(s, v.key));
    return LerpWeight(s, d, Choose(blended, v.level, kFull));
  } else if constexpr (F == BLEND_XOR) {
    return _mm_and_si64(_mm_xor_si64(s, d), kColours);
  } else if constexpr (F == BLEND_ALPHAFLAGDST) {
    return LerpWeight(s, d, Choose(Flagged(d), kFull, v.level));
  } else if constexpr (F == BLEND_ALPHAKEYDST) {
    return LerpWeight(s, d, Choose(_mm_cmpeq_pi16(_mm_and_si64(d, kColours), v.destKey), v.level, kFull));
  } else if constexpr (F == BLEND_AND) {
    return _mm_and_si64(_mm_and_si64(s, v.andMask), kColours);
  }
}

template <uint32_t V>
inline __m64 GroupWithFlag(__m64 colour, __m64 s, __m64 d) {
  if constexpr (V == BLIT_FLAGSRC) return _mm_or_si64(colour, _mm_and_si64(s, kFlags));
  if constexpr (V == BLIT_FLAGCLEAR) return colour;
  if constexpr (V == BLIT_FLAGSET) return _mm_or_si64(colour, kFlags);
  if constexpr (V == BLIT_FLAGINVERT) return _mm_or_si64(colour, _mm_andnot_si64(d, kFlags));
}

// All ones in the elements that the selection case skips.
template <Select S>
inline __m64 SkipMask(__m64 s, const Vectors& v) {
  if constexpr (S == Select::kFlagOrKey)
    return _mm_or_si64(_mm_cmpeq_pi16(_mm_and_si64(s, kColours), v.key), Flagged(s));
  if constexpr (S == Select::kKey) return _mm_cmpeq_pi16(_mm_and_si64(s, kColours), v.key);
  if constexpr (S == Select::kFlag) return Flagged(s);
  if constexpr (S == Select::kFlagAlpha) return _mm_cmpeq_pi16(s, v.key);
  return _mm_setzero_si64();
}

template <uint32_t F, uint32_t V, Select S>
inline void Group(uint16_t* dst, const uint16_t* src, const uint16_t* rule, const Vectors& v) {
  const __m64 s = Load(src);
  const __m64 d = Load(dst);
  __m64 result = GroupWithFlag<V>(GroupColour<F>(s, d, rule, v), s, d);
  if constexpr (S != Select::kNone) result = Choose(SkipMask<S>(s, v), d, result);
  Store(dst, result);
}

// Mode M drawn in form F (F differs from M only for the lightening BLEND_BRIGHT).
template <uint32_t M, uint32_t F, uint32_t V>
void Run(void* destination, const void* source, const void* rule, int width, const BlitParams* params, int destPitch,
         int sourcePitch, int rulePitch, int rows, const Call& c) {
  const Vectors v = MakeVectors(c);
  const int grouped = width & ~3;
  WithSelection<M>(params->flags, [&](auto tag) {
    constexpr Select S = decltype(tag)::value;
    pixels::ForEachRow<uint16_t>(destination, source, rule, destPitch, sourcePitch, rulePitch, rows,
                                 [&](uint16_t* d, const uint16_t* s, const uint16_t* r) {
                                   for (int x = 0; x < grouped; x += 4)
                                     Group<F, V, S>(d + x, s + x, UsesRule(M) ? r + x : nullptr, v);
                                   Pixels<M, V, S>(d, s, r, grouped, width, c);
                                 });
  });
}

template <uint32_t M, uint32_t V>
void Blit16Mmx(void* destination, const void* source, const void* rule, int width, const BlitParams* params,
               int destPitch, int sourcePitch, int rulePitch, int rows) {
  const Call c = MakeCall<M>(*params);
  if constexpr (M == BLEND_BRIGHT) {
    if (c.level > 32) {
      Run<M, kLightenForm, V>(destination, source, rule, width, params, destPitch, sourcePitch, rulePitch, rows, c);
      _mm_empty();
      return;
    }
  }
  Run<M, M, V>(destination, source, rule, width, params, destPitch, sourcePitch, rulePitch, rows, c);
  _mm_empty();
}

struct MmxFamily {
  static constexpr bool Has(uint32_t mode) { return mode <= BLEND_AND; }
  template <uint32_t M, uint32_t V>
  static constexpr BlitFunc routine = &Blit16Mmx<M, V>;
};

// Groups of four pixels, op(group) the new group, then the rest of the row through tail(pixel).
template <class GroupOp, class PixelOp>
void ForEachGroup(void* destination, int width, int pitch, int rows, GroupOp group, PixelOp tail) {
  const int grouped = width & ~3;
  for (int y = 0; y < rows; ++y) {
    uint16_t* p = pixels::RowAt(static_cast<uint16_t*>(destination), pitch, y);
    for (int x = 0; x < grouped; x += 4) Store(p + x, group(Load(p + x)));
    for (int x = grouped; x < width; ++x) p[x] = static_cast<uint16_t>(tail(p[x]));
  }
  _mm_empty();
}

}  // namespace

const BlitTable BlitTable16Mmx = MakeBlitTable<MmxFamily>();

void Fill16Mmx(void* destination, int width, int pitch, uint32_t value, int rows) {
  const __m64 all = Set(value);
  ForEachGroup(
      destination, width, pitch, rows, [all](__m64) { return all; }, [value](uint32_t) { return value; });
}

void SetFlagBit16Mmx(void* destination, int width, int pitch, int rows) {
  ForEachGroup(
      destination, width, pitch, rows, [](__m64 g) { return _mm_or_si64(g, kFlags); },
      [](uint32_t p) { return p | kFlag; });
}

void ClearFlagBit16Mmx(void* destination, int width, int pitch, int rows) {
  ForEachGroup(
      destination, width, pitch, rows, [](__m64 g) { return _mm_and_si64(g, kColours); },
      [](uint32_t p) { return p & kColour; });
}
