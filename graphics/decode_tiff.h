#pragma once

#include <cstddef>

#include "graphics/packed_dib.h"

// Decodes a TIFF held in memory into a packed DIB, bottom row first, every byte not written 0:
// - 8-bit palette: 8 bits with the colour map as the colour table (a 16-bit map scaled to 8 bits);
// - 8-bit grey: 8 bits with a grey ramp, rising for black-is-zero, falling for white-is-zero;
// - 8-bit RGB: 24 bits, blue, green, red; 8-bit RGB with a fourth sample: 32 bits, blue, green, red, alpha;
// - any other layout the library can read as RGBA: 32 bits, blue, green, red, alpha.
// Empty for data the library cannot open or read, a layout it cannot give, and a width or height outside
// 1 to kMaxImageSide. Library warnings are dropped, errors are trace lines.
PackedDib DecodeTiff(const void* data, size_t size);
