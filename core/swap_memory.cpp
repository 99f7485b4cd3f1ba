/*
 * Swaps through local copies, using memcpy so that the blocks need no alignment; 7 bytes take one
 * four-byte step and three single ones.
 */
#include "core/swap_memory.h"

#include <cstdint>
#include <cstring>

void SwapMemory(void* a, void* b, size_t count) {
  auto* pa = static_cast<unsigned char*>(a);
  auto* pb = static_cast<unsigned char*>(b);
  for (; count >= 4; count -= 4, pa += 4, pb += 4) {
    uint32_t wa, wb;
    std::memcpy(&wa, pa, 4);
    std::memcpy(&wb, pb, 4);
    std::memcpy(pa, &wb, 4);
    std::memcpy(pb, &wa, 4);
  }
  for (; count > 0; --count, ++pa, ++pb) {
    const unsigned char t = *pa;
    *pa = *pb;
    *pb = t;
  }
}
