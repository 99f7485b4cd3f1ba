/*
 * Provides the plain 16-bit blit table and the rectangle operations on whole pixels. A blit turns
 * its parameters into a Call, picks the skipping case from the flags once, then walks the rows:
 * WordRow takes pixel pairs where nothing is skipped and the mode allows it, Pixels takes the
 * rest. Fills and flag changes share ForEachWord.
 */
#include "graphics/blit16.h"

#include <cstring>

#include "graphics/blit16_pixel.h"
#include "graphics/make_blit_table.h"

namespace {

using namespace blit16;

// Copies through memcpy because a pixel pair may start at an address that is not a multiple of 4.
template <class T>
inline T LoadWord(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
inline void StoreWord(void* p, T v) {
  std::memcpy(p, &v, sizeof v);
}

// COPY, XOR and AND with nothing skipped: pixel pairs as 32-bit words, then the odd last pixel.
template <uint32_t M, uint32_t V>
void WordRow(uint16_t* dst, const uint16_t* src, int width, const Call& c) {
  const uint32_t mask = Each<uint32_t>(c.andMask);
  const int pairs = width / 2;
  for (int i = 0; i < pairs; ++i) {
    const uint32_t s = LoadWord<uint32_t>(src + 2 * i);
    const uint32_t d = LoadWord<uint32_t>(dst + 2 * i);
    StoreWord(dst + 2 * i, WithFlag<V, uint32_t>(WordColour<M, uint32_t>(s, d, mask), s, d));
  }
  // Width 7 makes 3 pairs and leaves pixel 6; an even width leaves an empty range.
  Pixels<M, V, Select::kNone>(dst, src, nullptr, pairs * 2, width, c);
}

template <uint32_t M, uint32_t V>
void Blit16(void* destination, const void* source, const void* rule, int width, const BlitParams* params, int destPitch,
            int sourcePitch, int rulePitch, int rows) {
  const Call c = MakeCall<M>(*params);
  // The tag carries the case as a type, so S is a compile-time constant and the choice is not
  // repeated per pixel.
  WithSelection<M>(params->flags, [&](auto tag) {
    constexpr Select S = decltype(tag)::value;
    pixels::ForEachRow<uint16_t>(destination, source, rule, destPitch, sourcePitch, rulePitch, rows,
                                 [&](uint16_t* d, const uint16_t* s, const uint16_t* r) {
                                   if constexpr (S == Select::kNone && IsWordMode(M))
                                     WordRow<M, V>(d, s, width, c);
                                   else
                                     Pixels<M, V, S>(d, s, r, 0, width, c);
                                 });
  });
}

struct PlainFamily {
  // Relies on the numeric order of the modes: BLEND_AND must stay the highest one handled here.
  static constexpr bool Has(uint32_t mode) { return mode <= BLEND_AND; }
  template <uint32_t M, uint32_t V>
  static constexpr BlitFunc routine = &Blit16<M, V>;
};

// Rows of pixel pairs as 32-bit words and an odd last pixel; op(word) gives the new word for either size.
template <class Op>
void ForEachWord(void* destination, int width, int pitch, int rows, Op op) {
  for (int y = 0; y < rows; ++y) {
    uint8_t* row = pixels::RowAt(static_cast<uint8_t*>(destination), pitch, y);
    const int pairs = width / 2;
    for (int i = 0; i < pairs; ++i) StoreWord(row + 4 * i, op(LoadWord<uint32_t>(row + 4 * i)));
    // Offsets are in bytes: width 5 has pairs at 0 and 4 and the odd pixel at 8.
    if (width & 1) StoreWord(row + 4 * pairs, op(LoadWord<uint16_t>(row + 4 * pairs)));
  }
}

}  // namespace

const BlitTable BlitTable16 = MakeBlitTable<PlainFamily>();

void Fill16(void* destination, int width, int pitch, uint32_t value, int rows) {
  // The mask keeps the high half of value out of the doubled word: 0x12345678 fills with
  // 0x56785678.
  ForEachWord(destination, width, pitch, rows, [value](auto w) { return Each<decltype(w)>(value & 0xFFFF); });
}

void SetFlagBit16(void* destination, int width, int pitch, int rows) {
  // The cast back matters for the odd pixel: a 16-bit operand is promoted to int, and StoreWord,
  // which takes its size from the type, would write four bytes.
  ForEachWord(destination, width, pitch, rows, [](auto w) { return decltype(w)(w | Each<decltype(w)>(kFlag)); });
}

void ClearFlagBit16(void* destination, int width, int pitch, int rows) {
  ForEachWord(destination, width, pitch, rows, [](auto w) { return decltype(w)(w & Each<decltype(w)>(kColour)); });
}
