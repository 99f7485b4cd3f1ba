/*
 * Drops one reference by compare-and-swap, so a count of 0 stays 0 even when threads race.
 */
#include "core/ref_object.h"

int32_t RefObject::Release() {
  int32_t count = count_.load(std::memory_order_relaxed);
  do {
    if (count <= 0) return 0;
  } while (!count_.compare_exchange_weak(count, count - 1, std::memory_order_acq_rel));
  if (count - 1 > 0) return count - 1;
  delete this;
  return 0;
}
