/*
 * Checks that GetLocalTime agrees with the C library's clock, and that a FixedLocalTime object
 * replaces its answer for as long as it lives.
 */
#include "host/local_time.h"

#include <gtest/gtest.h>

#include <time.h>

namespace {

TEST(LocalTime, FollowsTheWallClockInLocalTimeUnlessATestFixesIt) {
  const time_t before = time(nullptr);
  const host::SystemTime now = host::GetLocalTime();
  const time_t after = time(nullptr);
  tm fields{};
  fields.tm_year = now.year - 1900;
  fields.tm_mon = now.month - 1;
  fields.tm_mday = now.day;
  fields.tm_hour = now.hour;
  fields.tm_min = now.minute;
  fields.tm_sec = now.second;
  // Lets mktime find out whether summer time applies; a fixed 0 could shift the result by an hour.
  fields.tm_isdst = -1;
  const time_t read_back = mktime(&fields);
  EXPECT_GE(read_back, before);
  EXPECT_LE(read_back, after);
  // mktime has filled in the weekday from the date.
  EXPECT_EQ(now.dayOfWeek, fields.tm_wday);
  EXPECT_LT(now.milliseconds, 1000);

  const host::SystemTime fixed{2004, 2, 0, 29, 23, 59, 58, 999};
  {
    const host::FixedLocalTime seam(fixed);
    const host::SystemTime seen = host::GetLocalTime();
    EXPECT_EQ(seen.year, 2004);
    EXPECT_EQ(seen.day, 29);
    EXPECT_EQ(seen.milliseconds, 999);
  }
  EXPECT_NE(host::GetLocalTime().year, 2004);
}

}  // namespace
