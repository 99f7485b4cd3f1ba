#pragma once

#include <cstddef>
#include <cstdint>

// The pixel rules of anti-aliased text on 32-bit images (blue, green, red, transparency; 0 opaque).

// The weight of a grey glyph value v (1 to 64, from the glyph outlines): 4v + 28 below 57, else 255.
inline int GreyGlyphWeight(int v) { return v < 57 ? 4 * v + 28 : 255; }

// Lays a glyph pixel of weight w (1 to 255) in the colour (COLORREF, 0x00BBGGRR) over the pixel:
// each channel := (g × colour + (255 − g) × channel) / 255 with g = w, or with overTransparency
// g = min(w + T, 255), so that a transparent pixel takes the colour whole; then
// T := 255 − (w × 255 + (255 − w) × (255 − T)) / 255: the glyph laid over the pixel's opacity.
// Divisions truncate.
void CoverPixel32(uint8_t* pixel, uint32_t colour, int weight, bool overTransparency);

// The sum of the 4 × 4 block of an 8-bit canvas at `block` (rows `pitch` bytes apart), saturated as
// b | b >> 8 (at most 255).
int BlockCoverage(const uint8_t* block, ptrdiff_t pitch);
