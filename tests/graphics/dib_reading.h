#pragma once

// Reading the packed DIBs the decoders give, through the same checks the converters make.

#include <cstdint>

#include "graphics/dib_layout.h"
#include "graphics/packed_dib.h"

// The DIB's layout; an EXPECT failure when it does not check out.
DibLayout LayoutOf(const PackedDib& dib);

// The stored value of pixel (x, y) from the top: the index at 1 to 8 bits, blue | green << 8 | red << 16
// at 24, and the little-endian word at 32 (alpha or transparency in the top byte).
uint32_t DibPixel(const DibLayout& dib, int x, int y);

// Colour-table entry i as 0xRRGGBB.
uint32_t DibColour(const DibLayout& dib, uint32_t i);
