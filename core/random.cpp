#include "core/random.h"

#include <mutex>

namespace {

// Constant-initialised, so it exists before any caller and needs no lazy set-up.
std::mutex random_lock;
uint32_t random_state = 1;

}  // namespace

int Random() {
  std::lock_guard<std::mutex> hold(random_lock);
  random_state = random_state * 214013u + 2531011u;
  return static_cast<int>((random_state >> 16) & 0x7FFF);
}

void SetRandomState(uint32_t state) {
  std::lock_guard<std::mutex> hold(random_lock);
  random_state = state;
}
