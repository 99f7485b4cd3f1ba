/*
 * Answers the time from the system's monotonic clock or, while the virtual clock is on, from a
 * millisecond counter. The switch and the counter are process-wide atomics and VirtualClock
 * objects hold no state of their own, so only one should live at a time.
 */
#include "host/clock.h"

#include <time.h>

#include <atomic>
#include <cerrno>

namespace host {
namespace {

std::atomic<bool> virtual_clock_on{false};
std::atomic<uint32_t> virtual_clock_now{0};

constexpr uint64_t kNanoseconds = 1000000000u;

uint64_t MonotonicNanoseconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * kNanoseconds + static_cast<uint64_t>(now.tv_nsec);
}

}  // namespace

uint32_t TimeGetTime() {
  if (virtual_clock_on.load(std::memory_order_acquire)) return virtual_clock_now.load(std::memory_order_acquire);
  // The cast keeps the low 32 bits, which makes the count wrap after about 49.7 days; unsigned
  // subtraction still gives correct shorter intervals across the wrap.
  return static_cast<uint32_t>(MonotonicNanoseconds() / 1000000u);
}

uint64_t PerformanceCounter() {
  if (virtual_clock_on.load(std::memory_order_acquire))
    return uint64_t{virtual_clock_now.load(std::memory_order_acquire)} * 1000000u;
  return MonotonicNanoseconds();
}

uint64_t PerformanceFrequency() { return kNanoseconds; }

void Sleep(uint32_t milliseconds) {
  timespec wait{static_cast<time_t>(milliseconds / 1000), static_cast<long>(milliseconds % 1000) * 1000000L};
  // An interrupted nanosleep stores the time left in wait, so the loop sleeps just the remainder.
  while (nanosleep(&wait, &wait) != 0 && errno == EINTR) {
  }
}

VirtualClock::VirtualClock(uint32_t start) {
  // The time is stored before the switch, so a reader that sees the clock on also sees its start
  // time.
  virtual_clock_now.store(start, std::memory_order_release);
  virtual_clock_on.store(true, std::memory_order_release);
}

VirtualClock::~VirtualClock() { virtual_clock_on.store(false, std::memory_order_release); }

void VirtualClock::Advance(uint32_t milliseconds) { virtual_clock_now.fetch_add(milliseconds, std::memory_order_acq_rel); }

void VirtualClock::Set(uint32_t now) { virtual_clock_now.store(now, std::memory_order_release); }

}  // namespace host
