/*
 * Starts a stopwatch shortly before the 32-bit counter wraps and checks the time afterwards: 0xFF
 * - 0xFFFFFF00 is 0x1FF in unsigned arithmetic.
 */
#include "core/stopwatch.h"

#include <gtest/gtest.h>

#include "host/clock.h"

namespace {

TEST(Stopwatch, MeasuresOnTheMillisecondClockAcrossAWrap) {
  host::VirtualClock clock(0xFFFFFF00u);
  Stopwatch watch;
  EXPECT_EQ(watch.Start(), 0xFFFFFF00u);
  EXPECT_TRUE(watch.IsElapsed(0));  // at once
  EXPECT_FALSE(watch.IsElapsed(1));
  clock.Advance(0x1FF);  // the counter wraps to 0xFF
  EXPECT_TRUE(watch.IsElapsed(0x1FF));
  EXPECT_FALSE(watch.IsElapsed(0x200));
}

}  // namespace
