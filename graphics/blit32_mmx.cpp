// The MMX 32-bit routines: two pixels a step, each unpacked to four 16-bit words (blue, green, red,
// transparency) and multiplied by factors out of 256 from the weight tables. Even widths only: the blit
// draws an odd last column with the plain routine. They round differently from the plain routines, by
// design, and clear the MMX state before they return.

#include <mmintrin.h>

#include <cstring>

#include "graphics/blend_tables32.h"
#include "graphics/blit32.h"
#include "graphics/blit32_form.h"
#include "graphics/make_blit_table.h"
#include "graphics/pixel_rows.h"

namespace {

inline __m64 Quad(uint64_t v) { return _mm_cvtsi64_m64(static_cast<long long>(v)); }

inline __m64 Load(const uint32_t* p) {
  __m64 v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

inline void Store(uint32_t* p, __m64 v) { std::memcpy(p, &v, sizeof v); }

inline __m64 Words(__m64 pair, int pixel) {
  return pixel == 0 ? _mm_unpacklo_pi8(pair, _mm_setzero_si64()) : _mm_unpackhi_pi8(pair, _mm_setzero_si64());
}

inline __m64 WeightOf(uint32_t x) { return Quad(MmxByteWeight[x]); }
inline __m64 InvWeightOf(uint32_t x) { return Quad(MmxInvByteWeight[x]); }

// ⌊(a·w + b·iw) / 256⌋ in each colour word; the transparency word comes out 0.
inline __m64 Mix(__m64 a, __m64 w, __m64 b, __m64 iw) {
  return _mm_srli_pi16(_mm_add_pi16(_mm_mullo_pi16(a, w), _mm_mullo_pi16(b, iw)), 8);
}

// ⌊s·w / 256⌋ in each colour word.
inline __m64 Scale(__m64 s, __m64 w) { return _mm_srli_pi16(_mm_mullo_pi16(s, w), 8); }

// The byte weight x blending s over d: ⌊(s·w(x) + d·(256 − w(x))) / 256⌋.
inline __m64 Over(__m64 s, __m64 d, uint32_t x) { return Mix(s, WeightOf(x), d, InvWeightOf(x)); }

// The call's constants.
struct Call {
  int level = 0;
  __m64 mask;         // the channel mask in both pixels, transparency bytes open
  __m64 levelWeight;  // (l, l, l, 0), or (k, k, k, 0) with k = l − 256 when lightening
  __m64 invLevelWeight;
};

constexpr uint64_t kColourBytes = 0x00FFFFFF00FFFFFFull;
constexpr uint64_t kWhite = 0x000000FF00FF00FFull;  // (255, 255, 255, 0)

// The colour words of one pixel. ts, td: its transparency bytes; rule: its rule pixel (BLEND_RULE).
template <uint32_t Mode, bool Lighten, bool Weighted>
inline __m64 Blend(__m64 s, __m64 d, uint32_t ts, uint32_t td, uint32_t rule, const Call& c) {
  const int l = c.level;
  if constexpr (Mode == BLEND_COPY) {
    return Mix(s, InvWeightOf(ts), d, WeightOf(ts));
  } else if constexpr ((Mode == BLEND_BRIGHT || Mode == BLEND_ALPHA) && Lighten) {
    const __m64 v = Mix(s, c.invLevelWeight, Quad(kWhite), c.levelWeight);
    return Weighted ? Mix(v, InvWeightOf(ts), d, WeightOf(ts)) : v;
  } else if constexpr (Mode == BLEND_BRIGHT) {
    const __m64 v = Scale(s, c.levelWeight);
    return Weighted ? Mix(v, InvWeightOf(ts), d, WeightOf(ts)) : v;
  } else if constexpr (Mode == BLEND_ALPHA) {
    return Weighted ? Over(s, d, LevelTable256[l][255 - ts]) : Mix(s, c.levelWeight, d, c.invLevelWeight);
  } else if constexpr (Mode == BLEND_ADD || Mode == BLEND_SUB || Mode == BLEND_XOR) {
    const __m64 w = Weighted ? WeightOf(LevelTable256[l][255 - ts]) : c.levelWeight;
    if constexpr (Mode == BLEND_ADD) return _mm_adds_pu16(d, Scale(s, w));  // the pack saturates at 255
    if constexpr (Mode == BLEND_SUB) return _mm_srli_pi16(_mm_subs_pu16(_mm_slli_pi16(d, 8), _mm_mullo_pi16(s, w)), 8);
    if constexpr (Mode == BLEND_XOR) return _mm_xor_si64(d, Scale(s, w));
  } else if constexpr (Mode == BLEND_RULE) {
    const uint32_t r = RuleClampTable32[(rule & 0xFF) + l];
    return Over(s, d, Weighted ? r * ByteWeight(255 - ts) / 256 : r);
  } else if constexpr (Mode == BLEND_ALPHAFLAGDST) {
    const uint32_t p =
        Weighted ? LevelTable256[l][255 - ts] * (256 - ByteWeight(td)) / 256 : LevelTable256[l][255 - td];
    return Over(s, d, p);
  }
}

// The two transparency bytes a variant writes, in place in the pair.
template <uint32_t Mode, uint32_t V>
inline __m64 NewTrans(__m64 s, __m64 d) {
  const __m64 trans = Quad(~kColourBytes);
  if constexpr (Mode == BLEND_ALPHAFLAGDST || V == BLIT_FLAGINVERT) return _mm_and_si64(d, trans);
  if constexpr (V == BLIT_FLAGSRC) return _mm_and_si64(s, trans);
  // max(0, Ts + Td − 255) = Ts − (255 − Td), saturating; 255 − max(0, Ts − Td) = NOT (Ts − Td), saturating.
  if constexpr (V == BLIT_FLAGCLEAR) return _mm_and_si64(_mm_subs_pu8(s, _mm_xor_si64(d, trans)), trans);
  if constexpr (V == BLIT_FLAGSET) return _mm_andnot_si64(_mm_subs_pu8(s, d), trans);
}

template <uint32_t Mode, uint32_t V, bool Lighten, bool Weighted>
inline void Pair(uint32_t* dst, const uint32_t* src, const uint32_t* rule, const Call& c) {
  const __m64 s = _mm_and_si64(Load(src), c.mask);
  const __m64 d = Load(dst);
  __m64 colours;
  if constexpr (Mode == BLEND_COPY && !Weighted) {
    colours = s;
  } else {
    uint32_t sp[2], dp[2];
    std::memcpy(sp, src, sizeof sp);
    std::memcpy(dp, dst, sizeof dp);
    __m64 words[2];
    for (int i = 0; i < 2; ++i)
      words[i] =
          Blend<Mode, Lighten, Weighted>(Words(s, i), Words(d, i), sp[i] >> 24, dp[i] >> 24, rule ? rule[i] : 0, c);
    colours = _mm_packs_pu16(words[0], words[1]);
  }
  Store(dst, _mm_or_si64(_mm_and_si64(colours, Quad(kColourBytes)), NewTrans<Mode, V>(s, d)));
}

template <uint32_t Mode, uint32_t V, bool Lighten, bool Weighted>
void Rows(void* destination, const void* source, const void* rule, int width, int destPitch, int sourcePitch,
          int rulePitch, int rows, const Call& c) {
  const int paired = width & ~1;
  pixels::ForEachRow<uint32_t>(destination, source, rule, destPitch, sourcePitch, rulePitch, rows,
                               [&](uint32_t* d, const uint32_t* s, const uint32_t* r) {
                                 for (int x = 0; x < paired; x += 2)
                                   Pair<Mode, V, Lighten, Weighted>(d + x, s + x, r ? r + x : nullptr, c);
                               });
}

template <uint32_t Mode, uint32_t V>
void Blit32Mmx(void* destination, const void* source, const void* rule, int width, const BlitParams* params,
               int destPitch, int sourcePitch, int rulePitch, int rows) {
  Call c;
  c.level = params->level;
  const uint64_t mask = params->channelMask | 0xFF000000u;
  c.mask = Quad(mask | mask << 32);
  const int weight = blit32::Lightens<Mode>(c.level) ? c.level - 256 : c.level;
  if (Mode != BLEND_COPY && Mode != BLEND_RULE && Mode != BLEND_ALPHAFLAGDST) {
    c.levelWeight = Quad(MmxLevelWeight[weight]);
    c.invLevelWeight = Quad(MmxInvLevelWeight[weight]);
  }
  blit32::WithForm<Mode>(*params, [&](auto lighten, auto weighted) {
    Rows<Mode, V, decltype(lighten)::value, decltype(weighted)::value>(
        destination, source, Mode == BLEND_RULE ? rule : nullptr, width, destPitch, sourcePitch, rulePitch, rows, c);
  });
  _mm_empty();
}

struct MmxFamily {
  static constexpr bool Has(uint32_t mode) { return blit32::HasMode(mode); }
  template <uint32_t Mode, uint32_t V>
  static constexpr BlitFunc routine = &Blit32Mmx<Mode, blit32::kVariantOf<Mode, V>>;
};

}  // namespace

const BlitTable BlitTable32Mmx = MakeBlitTable<MmxFamily>();

void Fill32Mmx(void* destination, int width, int pitch, uint32_t value, int rows) {
  const __m64 pair = Quad(uint64_t{value} | uint64_t{value} << 32);
  for (int y = 0; y < rows; ++y) {
    uint32_t* row = pixels::RowAt(static_cast<uint32_t*>(destination), pitch, y);
    for (int x = 0; x + 1 < width; x += 2) Store(row + x, pair);
  }
  _mm_empty();
}
