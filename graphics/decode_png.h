#pragma once

#include <cstddef>

#include "graphics/packed_dib.h"

class Archive;

// Decodes a PNG held in memory into a packed DIB, bottom row first:
// - RGBA, grey with alpha, and any picture with a tRNS chunk: 32 bits, blue, green, red, alpha (255 opaque);
// - RGB: 24 bits, blue, green, red;
// - palette: its own depth (2 bits become 8) with the PLTE entries as the colour table;
// - grey: 1 or 4 bits with a grey ramp of 2 or 16 entries, 8 bits with 256 (16-bit samples keep their high
//   byte), 2 bits as 8 with the 4-entry ramp 0, 85, 170, 255.
// Empty for data that do not decode (a library error is shown in a "libpng error" box; a warning is a
// trace line) and for a picture wider or taller than kMaxImageSide.
PackedDib DecodePng(const void* data, size_t size);

// DecodePng of the archive's entry; an absent entry throws in the archive loader.
PackedDib LoadPngArchive(Archive* archive, const char* name);
