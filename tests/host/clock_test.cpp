/*
 * Checks that host time follows the real clock, except while a VirtualClock exists and replaces
 * it.
 */
#include "host/clock.h"

#include <gtest/gtest.h>

namespace {

TEST(Clock, RealClockMovesForward) {
  const uint32_t before = host::TimeGetTime();
  host::Sleep(20);
  // Unsigned subtraction stays right even if the counter wraps in between.
  const uint32_t elapsed = host::TimeGetTime() - before;
  EXPECT_GE(elapsed, 20u);
  EXPECT_LT(elapsed, 5000u);
}

TEST(Clock, VirtualClockMovesOnlyWhenTold) {
  {
    // Holds until the end of this block, which gives the real clock back.
    host::VirtualClock clock(0xFFFFFFF0u);
    EXPECT_EQ(host::TimeGetTime(), 0xFFFFFFF0u);
    host::Sleep(5);
    EXPECT_EQ(host::TimeGetTime(), 0xFFFFFFF0u);
    clock.Advance(0x20);
    EXPECT_EQ(host::TimeGetTime(), 0x10u);  // wraps like the 32-bit counter
    clock.Set(7);
    EXPECT_EQ(host::TimeGetTime(), 7u);
  }
  const uint32_t a = host::TimeGetTime();
  host::Sleep(2);
  EXPECT_NE(host::TimeGetTime(), a);  // real again
}

}  // namespace
