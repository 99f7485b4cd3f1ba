/*
 * Readies a parameter block for its depth and looks up the routine for its flags, clamping the
 * level on the way.
 */
#include "graphics/blit_tables.h"

#include <algorithm>

int BlitLevelLimit(uint32_t mode, int bits) {
  if (bits == 16) return mode == BLEND_BRIGHT || mode == BLEND_RULE ? 64 : 32;
  return mode == BLEND_BRIGHT || mode == BLEND_ALPHA || mode == BLEND_RULE ? 512 : 256;
}

BlitFunc BlitEntry(const BlitTable& table, int bits, BlitParams& params) {
  const uint32_t index = params.flags & BLIT_TABLE_INDEX_MASK;
  if (index >= static_cast<uint32_t>(kBlitTableSize)) return nullptr;
  const BlitFunc routine = table[index];
  if (!routine) return nullptr;
  const int limit = BlitLevelLimit(index & BLEND_MODE_MASK, bits);
  // At 32 bits a level of 300 becomes 256 in a mode outside the three listed above, and -5 becomes
  // 0.
  params.level = static_cast<int16_t>(std::clamp<int>(params.level, 0, limit));
  return routine;
}

void PrepareBlitParams(BlitParams& params, int bits) {
  if (bits == 16) {
    const uint32_t invert = params.flags & BLIT_RULEINVERT ? 0xFFFFFFFFu : 0u;
    params.ruleInvert[0] = params.ruleInvert[1] = invert;
    params.channelMask |= 0x8000;
  } else {
    params.channelMask |= 0xFF000000u;
    // Replaces the caller's mask altogether, the line above included.
    if (!(params.flags & BLIT_COLORKEY)) params.channelMask = 0xFFFFFFFFu;
  }
  // Comes last because the 16-bit branch still reads the flag.
  params.flags &= ~BLIT_RULEINVERT;
}
