// The plain 32-bit routines: every channel is two or three byte look-ups in MulTable255 and LevelTable256,
// with the level form and the weighting settled once per call, so that a call for a single pixel (the
// quads, the odd last column of an MMX blit) costs little more than the pixel.

#include "graphics/blit32.h"

#include <algorithm>

#include "graphics/blend_tables32.h"
#include "graphics/blit32_form.h"
#include "graphics/make_blit_table.h"
#include "graphics/pixel_rows.h"

namespace {

inline uint32_t Channel(uint32_t pixel, int i) { return (pixel >> (8 * i)) & 0xFF; }

struct Call {
  int level = 0;
  uint32_t mask = 0;               // the channel mask; the transparency byte always passes
  const uint8_t* row = nullptr;    // L[l] (L[l − 256] when lightening is not what the mode reads)
  const uint8_t* other = nullptr;  // BLEND_ALPHA: L[256 − l]; lightening: L[512 − l]
  uint32_t white = 0;              // lightening: L[l − 256][255]
};

inline uint32_t M(uint32_t a, uint32_t b) { return MulTable255[a][b]; }

// What the transparency byte of a written pixel becomes.
template <uint32_t Mode, uint32_t V>
inline uint32_t NewTrans(uint32_t ts, uint32_t td) {
  if constexpr (Mode == BLEND_ALPHAFLAGDST || V == BLIT_FLAGINVERT) return td;
  if constexpr (V == BLIT_FLAGSRC) return ts;
  if constexpr (V == BLIT_FLAGCLEAR) {
    const uint32_t t = 510 - ts - td;  // the opacities add, saturating
    return t < 255 ? 255 - t : 0;
  }
  if constexpr (V == BLIT_FLAGSET) return 255 - (ts > td ? ts - td : 0);
}

// One colour channel. Lighten: the level is above 256 (BLEND_BRIGHT, BLEND_ALPHA). Weighted: BLIT_SRCTRANS.
template <uint32_t Mode, bool Lighten, bool Weighted>
inline uint32_t Blend(uint32_t s, uint32_t d, uint32_t ts, uint32_t td, uint32_t rule, const Call& c) {
  if constexpr (Mode == BLEND_COPY) {
    return Weighted ? M(255 - ts, s) + M(ts, d) : s;
  } else if constexpr ((Mode == BLEND_BRIGHT || Mode == BLEND_ALPHA) && Lighten) {
    const uint32_t v = c.other[s] + c.white;
    return Weighted ? M(255 - ts, v) + M(ts, d) : v;
  } else if constexpr (Mode == BLEND_BRIGHT) {
    const uint32_t v = c.row[s];
    return Weighted ? M(255 - ts, v) + M(ts, d) : v;
  } else if constexpr (Mode == BLEND_ALPHA) {
    if constexpr (!Weighted) return c.row[s] + c.other[d];
    const uint32_t o = c.row[255 - ts];
    return M(o, s) + M(255 - o, d);
  } else if constexpr (Mode == BLEND_ADD || Mode == BLEND_SUB || Mode == BLEND_XOR) {
    const uint32_t v = Weighted ? M(255 - ts, c.row[s]) : c.row[s];
    if constexpr (Mode == BLEND_ADD) return std::min(255u, d + v);
    if constexpr (Mode == BLEND_SUB) return d > v ? d - v : 0;
    if constexpr (Mode == BLEND_XOR) return d ^ v;
  } else if constexpr (Mode == BLEND_RULE) {
    uint32_t w = static_cast<uint32_t>(std::clamp(static_cast<int>(rule & 0xFF) + c.level - 256, 0, 255));
    if constexpr (Weighted) w = M(w, 255 - ts);
    return M(w, s) + M(255 - w, d);
  } else if constexpr (Mode == BLEND_ALPHAFLAGDST) {
    const uint32_t o = Weighted ? c.row[M(255 - td, 255 - ts)] : c.row[255 - td];
    return M(o, s) + M(255 - o, d);
  }
}

template <uint32_t Mode, uint32_t V, bool Lighten, bool Weighted>
inline uint32_t Pixel(uint32_t source, uint32_t d, uint32_t rule, const Call& c) {
  const uint32_t s = source & c.mask;
  const uint32_t ts = s >> 24, td = d >> 24;
  if constexpr (Mode == BLEND_COPY && !Weighted && V == BLIT_FLAGSRC) return s;  // whole pixels
  uint32_t out = NewTrans<Mode, V>(ts, td) << 24;
  for (int i = 0; i < 3; ++i)
    out |= Blend<Mode, Lighten, Weighted>(Channel(s, i), Channel(d, i), ts, td, rule, c) << (8 * i);
  return out;
}

template <uint32_t Mode, uint32_t V, bool Lighten, bool Weighted>
void Rows(void* destination, const void* source, const void* rule, int width, int destPitch, int sourcePitch,
          int rulePitch, int rows, const Call& c) {
  pixels::ForEachRow<uint32_t>(destination, source, rule, destPitch, sourcePitch, rulePitch, rows,
                               [&](uint32_t* d, const uint32_t* s, const uint32_t* r) {
                                 for (int x = 0; x < width; ++x)
                                   d[x] = Pixel<Mode, V, Lighten, Weighted>(s[x], d[x], r ? r[x] : 0, c);
                               });
}

template <uint32_t Mode, uint32_t V>
void Blit32(void* destination, const void* source, const void* rule, int width, const BlitParams* params, int destPitch,
            int sourcePitch, int rulePitch, int rows) {
  if (width <= 0 || rows <= 0) return;
  Call c;
  c.level = params->level;
  c.mask = params->channelMask | 0xFF000000u;
  const int l = c.level;
  if (blit32::Lightens<Mode>(l)) {
    c.other = LevelTable256[512 - l].data();
    c.white = LevelTable256[l - 256][255];
  } else if (Mode != BLEND_COPY && Mode != BLEND_RULE) {
    c.row = LevelTable256[l].data();
    if (Mode == BLEND_ALPHA) c.other = LevelTable256[256 - l].data();
  }
  // Image rows are whole pixels apart.
  destPitch = destPitch / 4 * 4;
  sourcePitch = sourcePitch / 4 * 4;
  rulePitch = rulePitch / 4 * 4;
  blit32::WithForm<Mode>(*params, [&](auto lighten, auto weighted) {
    Rows<Mode, V, decltype(lighten)::value, decltype(weighted)::value>(
        destination, source, Mode == BLEND_RULE ? rule : nullptr, width, destPitch, sourcePitch, rulePitch, rows, c);
  });
}

struct PlainFamily {
  static constexpr bool Has(uint32_t mode) { return blit32::HasMode(mode); }
  template <uint32_t Mode, uint32_t V>
  static constexpr BlitFunc routine = &Blit32<Mode, blit32::kVariantOf<Mode, V>>;
};

}  // namespace

const BlitTable BlitTable32 = MakeBlitTable<PlainFamily>();

void Fill32(void* destination, int width, int pitch, uint32_t value, int rows) {
  for (int y = 0; y < rows; ++y)
    std::fill_n(pixels::RowAt(static_cast<uint32_t*>(destination), pitch, y), std::max(width, 0), value);
}

void SetTransparency32(void* destination, int width, int pitch, int rows, uint32_t value) {
  const uint32_t trans = (value & 0xFF) << 24;
  for (int y = 0; y < rows; ++y) {
    uint32_t* row = pixels::RowAt(static_cast<uint32_t*>(destination), pitch, y);
    for (int x = 0; x < width; ++x) row[x] = (row[x] & 0x00FFFFFF) | trans;
  }
}
