/*
 * Checks how a blend routine is looked up and how its parameters are made ready. The low byte of
 * the flags selects the table entry, the mode and depth give the highest level, and
 * PrepareBlitParams rewrites flags and masks in place before a routine reads them. No pixels are
 * drawn here.
 */
#include "graphics/blit_tables.h"

#include <gtest/gtest.h>

namespace {

TEST(BlitTables, SixteenBitTablesHaveEveryModeOfEveryVariant) {
  for (int index = 0; index < kBlitTableSize; ++index) {
    // The mode is the low four bits, so the same run of modes must be filled in for each variant
    // and the slots after BLEND_AND stay null.
    const bool present = (index & 0x0F) <= BLEND_AND;
    EXPECT_EQ(BlitTable16[index] != nullptr, present) << index;
    EXPECT_EQ(BlitTable16Mmx[index] != nullptr, present) << index;
  }
}

TEST(BlitEntry, AnswersNullPastTheTableAndClampsTheLevelToTheMode) {
  struct Case {
    uint32_t flags;
    int bits, level;
    bool found;
    int clamped;
  } const cases[] = {
      {BLEND_ALPHA, 16, 33, true, 32},
      {BLEND_ALPHA, 16, -1, true, 0},
      {BLEND_BRIGHT, 16, 65, true, 64},
      {BLEND_RULE | BLIT_FLAGSET, 16, 64, true, 64},
      {BLEND_RULECUT, 16, 40, true, 32},
      {BLEND_ADD | BLIT_FLAGINVERT, 16, 32767, true, 32},
      {BLEND_XOR, 16, -32768, true, 0},
      {BLEND_COPY | 0x40, 16, 5, false, 5},   // bit 6: past the 64 entries
      {BLEND_AND | 0xC0, 16, 5, false, 5},
      {14, 16, 5, false, 5},                  // no mode 14 or 15
      {BLIT_FLAGINVERT | 15, 16, 5, false, 5},
      {BLEND_ALPHA | BLIT_EXACT | BLIT_SRCTRANS, 16, 20, true, 20},  // bits above the low byte do not count
  };
  for (const Case& c : cases) {
    BlitParams p;
    p.flags = c.flags;
    // The level field has 16 bits; the cases include both its ends, 32767 and -32768, which must
    // clamp to 32 and 0.
    p.level = static_cast<int16_t>(c.level);
    const BlitFunc routine = BlitEntry(BlitTable16, c.bits, p);
    EXPECT_EQ(routine != nullptr, c.found) << std::hex << c.flags;
    if (c.found) {
      EXPECT_EQ(routine, BlitTable16[c.flags & 0xFF]) << std::hex << c.flags;
    }
    // Checked for refused flags too: a failed lookup must leave the level as it was.
    EXPECT_EQ(p.level, c.clamped) << std::hex << c.flags << std::dec << " level " << c.level;
  }
}

TEST(BlitLevelLimit, FollowsModeAndDepth) {
  struct Case {
    uint32_t mode;
    int bits, limit;
  } const cases[] = {
      {BLEND_COPY, 16, 32}, {BLEND_BRIGHT, 16, 64}, {BLEND_ALPHA, 16, 32}, {BLEND_RULE, 16, 64},
      {BLEND_RULECUT, 16, 32}, {BLEND_ALPHAKEYDST, 16, 32}, {BLEND_BRIGHT, 32, 512}, {BLEND_ALPHA, 32, 512},
      {BLEND_RULE, 32, 512}, {BLEND_ADD, 32, 256}, {BLEND_ALPHAFLAGDST, 32, 256},
  };
  for (const Case& c : cases) EXPECT_EQ(BlitLevelLimit(c.mode, c.bits), c.limit) << c.mode << " " << c.bits;
}

TEST(PrepareBlitParams, TurnsRuleInversionIntoTheMaskAndOpensTheChannelMask) {
  BlitParams p16;
  p16.flags = BLEND_RULE | BLIT_SRCTRANS | BLIT_RULEINVERT;
  p16.channelMask = 0x03E0;
  PrepareBlitParams(p16, 16);
  EXPECT_EQ(p16.flags, BLEND_RULE | BLIT_SRCTRANS);  // the routine then sees exactly 0x10000
  EXPECT_EQ(p16.ruleInvert[0], 0xFFFFFFFFu);
  EXPECT_EQ(p16.ruleInvert[1], 0xFFFFFFFFu);
  EXPECT_EQ(p16.channelMask, 0x83E0u);

  // The inversion flag was removed by the first call, so a second call on the same parameters must
  // overwrite the stale mask with 0.
  p16.ruleInvert[0] = p16.ruleInvert[1] = 0x1234;
  PrepareBlitParams(p16, 16);
  EXPECT_EQ(p16.ruleInvert[0], 0u);
  EXPECT_EQ(p16.ruleInvert[1], 0u);

  BlitParams p32;
  p32.flags = BLEND_COPY | BLIT_RULEINVERT | BLIT_COLORKEY;
  p32.channelMask = 0x0000FF00;
  p32.ruleInvert[0] = 7;
  PrepareBlitParams(p32, 32);
  EXPECT_EQ(p32.flags, BLEND_COPY | BLIT_COLORKEY);
  EXPECT_EQ(p32.channelMask, 0xFF00FF00u);
  EXPECT_EQ(p32.ruleInvert[0], 7u);  // never read at 32 bits
  p32.flags = BLEND_COPY;
  // A mask of 0 means no restriction and opens all channels; merely setting the top byte would
  // give 0xFF000000 and black pictures.
  p32.channelMask = 0;
  PrepareBlitParams(p32, 32);
  EXPECT_EQ(p32.channelMask, 0xFFFFFFFFu);
}

}  // namespace
