/*
 * Times from the latest Start; a wait of 0 milliseconds has elapsed at once.
 */
#include "core/stopwatch.h"

#include "host/clock.h"

uint32_t Stopwatch::Start() {
  start_ = host::TimeGetTime();
  return start_;
}

bool Stopwatch::IsElapsed(uint32_t milliseconds) const {
  return static_cast<uint32_t>(host::TimeGetTime() - start_) >= milliseconds;
}
