/*
 * Drives the MMX switch from both sides, processor detection and the caller's request, and shows
 * that a request cannot turn MMX on where detection found none.
 */
#include "graphics/mmx_switch.h"

#include <gtest/gtest.h>

#include "graphics/blend_tables16.h"
#include "graphics/init_graphics.h"

namespace {

TEST(MmxSwitch, FollowsTheProcessorAndTheOption) {
  InitGraphics();
  EXPECT_EQ(HasMmx, CpuHasMmx());
  EXPECT_EQ(HasMmx, 1);  // every x86-64 processor has MMX
  EXPECT_EQ(UseMmx, 1);
  EXPECT_EQ(SpreadTable16[0x7FFF], 0x01F07C1Fu);  // the tables are filled too
  SetUseMmx(0);  // -M
  EXPECT_EQ(UseMmx, 0);
  SetUseMmx(1);
  EXPECT_EQ(UseMmx, 1);
}

TEST(MmxSwitch, StaysOffOnAProcessorWithoutMmx) {
  SimulateCpuWithoutMmx(true);
  DetectMmx();
  EXPECT_EQ(HasMmx, 0);
  EXPECT_EQ(UseMmx, 0);
  SetUseMmx(1);
  EXPECT_EQ(UseMmx, 0);
  // Detection is rerun so that later tests start from the real processor state.
  SimulateCpuWithoutMmx(false);
  DetectMmx();
  EXPECT_EQ(UseMmx, 1);
}

}  // namespace
