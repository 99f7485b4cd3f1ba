/*
 * Fills the channel tables level by level; rows above 32 exist only in AddTable16, hence the split
 * in the loop.
 */
#include "graphics/blend_tables16.h"

#include <algorithm>

uint8_t LerpTable16[33][32][32];
uint8_t AddTable16[65][32][32];
uint8_t SubTable16[33][32][32];
uint32_t SpreadTable16[32768];

void InitBlendTables() {
  for (int l = 0; l <= 64; ++l) {
    for (int s = 0; s < 32; ++s) {
      for (int d = 0; d < 32; ++d) {
        if (l <= 32) {
          LerpTable16[l][s][d] = static_cast<uint8_t>((s * l + d * (32 - l)) / 32);
          AddTable16[l][s][d] = static_cast<uint8_t>(std::min(31, d + s * l / 32));
          // Adding 31 rounds the product up: s = 1, l = 1 still subtracts 1.
          SubTable16[l][s][d] = static_cast<uint8_t>(std::max(0, d - (s * l + 31) / 32));
        } else {
          // The destination plays no part: l = 48, s = 10 gives (160 + 496) / 32 = 20 for every d.
          AddTable16[l][s][d] = static_cast<uint8_t>((s * (64 - l) + 31 * (l - 32)) / 32);
        }
      }
    }
  }
  for (uint32_t k = 0; k < 32768; ++k)
    SpreadTable16[k] = (k & 0x1F) | ((k & 0x3E0) << 5) | ((k & 0x7C00) << 10);
}
