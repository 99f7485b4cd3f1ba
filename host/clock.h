#pragma once

#include <cstdint>

// The millisecond clock of the multimedia timer: monotonic, wrapping at 2^32.
namespace host {

uint32_t TimeGetTime();

// The performance counter: a monotonic count of PerformanceFrequency() ticks a second, for measuring
// intervals finer than a millisecond. Under a VirtualClock it follows the virtual milliseconds.
uint64_t PerformanceCounter();
uint64_t PerformanceFrequency();

// Blocks the calling thread (the clock is not involved, even a virtual one).
void Sleep(uint32_t milliseconds);

// Test seam: while one of these lives, TimeGetTime answers its time, which only Advance and Set move.
class VirtualClock {
 public:
  explicit VirtualClock(uint32_t start = 0);
  ~VirtualClock();
  VirtualClock(const VirtualClock&) = delete;
  VirtualClock& operator=(const VirtualClock&) = delete;

  void Advance(uint32_t milliseconds);
  void Set(uint32_t now);
};

}  // namespace host
