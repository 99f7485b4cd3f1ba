#pragma once

#include <cstdint>

// The look-up tables of the 16-bit routines, filled once by InitBlendTables. A row l holds 32 × 32 bytes,
// [l][s][d] for a source channel s and a destination channel d (0..31); row l is the 1024 bytes at
// &Table[l][0][0], read at s·32 + d.
extern uint8_t LerpTable16[33][32][32];  // ⌊(s·l + d·(32 − l)) / 32⌋
extern uint8_t AddTable16[65][32][32];   // min(31, d + ⌊s·l / 32⌋); above 32 the source lightened towards 31
extern uint8_t SubTable16[33][32][32];   // max(0, d − ⌈s·l / 32⌉)
// For a 15-bit colour: blue at bit 0, green at bit 10, red at bit 20. (Spread[cs] << 5) | Spread[cd] holds
// the three row indices s·32 + d, ten bits apart.
extern uint32_t SpreadTable16[32768];

// Fills the four tables by their formulas; calling it again rewrites the same values.
void InitBlendTables();
