#pragma once

#include <array>

#include "graphics/blit_params.h"

// The routine tables, indexed by the low flag byte (variant + mode). A null entry has no routine.
using BlitTable = std::array<BlitFunc, kBlitTableSize>;
extern const BlitTable BlitTable16;
extern const BlitTable BlitTable16Mmx;
extern const BlitTable BlitTable32;
extern const BlitTable BlitTable32Mmx;

// The highest level that `mode` reads at `bits` (16 or 32) bits a pixel; the lowest is 0.
int BlitLevelLimit(uint32_t mode, int bits);

// Every blit reaches its routine through here, once per call: the entry of `table` (a table of `bits`
// bits a pixel) for the block's low flag byte, null when there is none or the byte lies past the table;
// the block's level is clamped to the mode's range, so no routine reads outside its look-up tables.
BlitFunc BlitEntry(const BlitTable& table, int bits, BlitParams& params);

// What every blit does to its private copy of the caller's block before the routine sees it. 16 bits: the
// rule inversion words from BLIT_RULEINVERT, and bit 15 in the channel mask so that BLEND_AND passes the
// flag. 32 bits: the channel mask lets the transparency byte through, and changes nothing at all without
// BLIT_COLORKEY. BLIT_RULEINVERT is cleared at both depths.
void PrepareBlitParams(BlitParams& params, int bits);
