/*
 * Recomputes the table entries from floating-point formulas, then pins a few corner values worked
 * out by hand. The fixture fills the global tables before each test, so neither test depends on
 * the other having run.
 */
#include "graphics/blend_tables16.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class BlendTables16 : public ::testing::Test {
 protected:
  void SetUp() override { InitBlendTables(); }
};

// The tables' definitions in floating point, truncated towards zero and stored within 0..31.
int Stored(double v) { return static_cast<int>(std::fmin(31.0, std::fmax(0.0, std::trunc(v)))); }

TEST_F(BlendTables16, EveryEntryFollowsItsFormula) {
  for (int l = 0; l <= 64; ++l) {
    for (int s = 0; s < 32; ++s) {
      for (int d = 0; d < 32; ++d) {
        // Thirty-seconds are exact in a double, so truncation never turns a whole result into the
        // number below.
        const double f = l / 32.0;
        // Past 32 only AddTable16 is checked; its rows then lighten s and ignore d.
        if (l <= 32) {
          ASSERT_EQ(LerpTable16[l][s][d], Stored(s * f + d * (1 - f))) << l << " " << s << " " << d;
          ASSERT_EQ(AddTable16[l][s][d], Stored(d + s * f)) << l << " " << s << " " << d;
          ASSERT_EQ(SubTable16[l][s][d], Stored(d - s * f)) << l << " " << s << " " << d;
        } else {
          const double x = (l - 32) / 32.0;
          ASSERT_EQ(AddTable16[l][s][d], Stored(31 * x + s * (1 - x))) << l << " " << s << " " << d;
        }
      }
    }
  }
  for (uint32_t k = 0; k < 32768; ++k) {
    const uint32_t b = k & 0x1F, g = (k >> 5) & 0x1F, r = (k >> 10) & 0x1F;
    // Five empty bits follow each channel, room for a product with a level up to 32: 31 * 32 = 992
    // fits in ten bits.
    ASSERT_EQ(SpreadTable16[k], b | g << 10 | r << 20) << k;
  }
}

TEST_F(BlendTables16, EdgeValues) {
  for (int d = 0; d < 32; ++d) {
    EXPECT_EQ(AddTable16[48][0][d], 15);
    EXPECT_EQ(AddTable16[64][d][d / 2], 31);
  }
  EXPECT_EQ(AddTable16[32][31][31], 31);
  EXPECT_EQ(SubTable16[1][1][5], 4);
  EXPECT_EQ(SubTable16[32][31][0], 0);
  EXPECT_EQ(LerpTable16[0][7][20], 20);
  EXPECT_EQ(LerpTable16[32][7][20], 7);
  EXPECT_EQ(SpreadTable16[0x7FFF], 0x01F07C1Fu);
}

}  // namespace
