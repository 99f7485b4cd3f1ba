/*
 * Reads the system clock and splits it into local calendar fields, unless a FixedLocalTime has
 * stored a time to answer instead.
 */
#include "host/local_time.h"

#include <time.h>

#include <mutex>
#include <optional>

namespace host {
namespace {

std::mutex fixed_lock;
// Empty means the real clock answers. There is a single slot for all threads, so FixedLocalTime
// objects do not nest: a second one replaces the time, and the first to end clears it.
std::optional<SystemTime> fixed_time;

}  // namespace

SystemTime GetLocalTime() {
  {
    const std::lock_guard<std::mutex> hold(fixed_lock);
    if (fixed_time) return *fixed_time;
  }
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  localtime_r(&now.tv_sec, &local);
  SystemTime time;
  // tm counts years from 1900 and months from 0, while its weekday already starts at 0 for Sunday.
  time.year = static_cast<uint16_t>(local.tm_year + 1900);
  time.month = static_cast<uint16_t>(local.tm_mon + 1);
  time.dayOfWeek = static_cast<uint16_t>(local.tm_wday);
  time.day = static_cast<uint16_t>(local.tm_mday);
  time.hour = static_cast<uint16_t>(local.tm_hour);
  time.minute = static_cast<uint16_t>(local.tm_min);
  // A leap second reads as the last ordinary one.
  time.second = static_cast<uint16_t>(local.tm_sec > 59 ? 59 : local.tm_sec);
  time.milliseconds = static_cast<uint16_t>(now.tv_nsec / 1000000);
  return time;
}

FixedLocalTime::FixedLocalTime(const SystemTime& time) {
  const std::lock_guard<std::mutex> hold(fixed_lock);
  fixed_time = time;
}

FixedLocalTime::~FixedLocalTime() {
  const std::lock_guard<std::mutex> hold(fixed_lock);
  fixed_time.reset();
}

}  // namespace host
