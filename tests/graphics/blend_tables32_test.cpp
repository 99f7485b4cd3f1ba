/*
 * Checks the look-up tables entry by entry against integer formulas, then the ends of their
 * ranges, where a factor must leave a value unchanged or a weight must be exactly zero or full.
 */
#include "graphics/blend_tables32.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Repeats w in the three low 16-bit lanes and leaves the top lane zero; a weight of 256 still fits
// a lane.
uint64_t Words(uint64_t w) { return w | w << 16 | w << 32; }

TEST(BlendTables32, EveryEntryFollowsItsFormula) {
  for (int a = 0; a < 256; ++a) {
    for (int b = 0; b < 256; ++b) {
      ASSERT_EQ(MulTable255[a][b], a * b / 255) << a << " " << b;
      ASSERT_EQ(TransAddTable32[a][b], std::max(0, a + b - 255)) << a << " " << b;
      ASSERT_EQ(TransSubTable32[a][b], 255 - std::max(0, b - a)) << a << " " << b;
    }
  }
  for (int l = 0; l <= 256; ++l) {
    for (int v = 0; v < 256; ++v) ASSERT_EQ(LevelTable256[l][v], l * v / 256) << l << " " << v;
    ASSERT_EQ(MmxLevelWeight[l], Words(l)) << l;
    ASSERT_EQ(MmxInvLevelWeight[l], Words(256 - l)) << l;
  }
  // The index is a rule byte plus a level, so 768 entries reach 255 + 512 = 767.
  for (int i = 0; i < 768; ++i) ASSERT_EQ(RuleClampTable32[i], std::clamp(i - 256, 0, 255)) << i;
  for (int i = 0; i < 256; ++i) {
    // Passing over weight 1 lets byte 255 reach 256 while 0 stays 0.
    const uint64_t w = i == 0 ? 0 : i + 1;
    ASSERT_EQ(MmxByteWeight[i], Words(w)) << i;
    ASSERT_EQ(MmxInvByteWeight[i], Words(256 - w)) << i;
  }
}

TEST(BlendTables32, EdgeValues) {
  for (int v = 0; v < 256; ++v) {
    EXPECT_EQ(MulTable255[255][v], v);
    EXPECT_EQ(LevelTable256[256][v], v);
  }
  EXPECT_EQ(MmxByteWeight[0], 0u);
  EXPECT_EQ(MmxByteWeight[1], 0x0000000200020002u);
  EXPECT_EQ(MmxByteWeight[255], 0x0000010001000100u);  // exact at 255: the full weight 256
}

}  // namespace
