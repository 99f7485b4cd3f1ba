#pragma once

#include <cstdint>

// The wall clock in local time, as the program stores it in its files: eight 16-bit fields.
namespace host {

struct SystemTime {
  uint16_t year = 0;
  uint16_t month = 0;      // 1-12
  uint16_t dayOfWeek = 0;  // 0 Sunday
  uint16_t day = 0;        // 1-31
  uint16_t hour = 0;
  uint16_t minute = 0;
  uint16_t second = 0;
  uint16_t milliseconds = 0;
};

SystemTime GetLocalTime();

// Test seam: while one of these lives, GetLocalTime answers its time.
class FixedLocalTime {
 public:
  explicit FixedLocalTime(const SystemTime& time);
  ~FixedLocalTime();
  FixedLocalTime(const FixedLocalTime&) = delete;
  FixedLocalTime& operator=(const FixedLocalTime&) = delete;
};

}  // namespace host
