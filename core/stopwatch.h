#pragma once

#include <cstdint>

// A millisecond stopwatch on the multimedia timer; the unsigned difference makes a wrap of the counter harmless.
class Stopwatch {
 public:
  uint32_t Start();
  bool IsElapsed(uint32_t milliseconds) const;

 private:
  uint32_t start_ = 0;
};
