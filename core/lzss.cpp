/*
 * Rebuilds the data from single bytes and from matches that copy out of a ring of recent output.
 * Every byte written also enters the ring at r, and match positions are indexes into the ring, not
 * distances back, so r must start where the encoder's did.
 */
#include "core/lzss.h"

#include <cstdint>
#include <cstring>

size_t LzssDecode(void* destination, size_t capacity, const void* source, size_t length) {
  constexpr size_t kRingSize = 4096;
  constexpr size_t kRingMask = kRingSize - 1;
  uint8_t ring[kRingSize];
  std::memset(ring, 0, sizeof ring);
  size_t r = 0xFEE;

  auto* out = static_cast<uint8_t*>(destination);
  const auto* in = static_cast<const uint8_t*>(source);
  size_t written = 0;
  size_t read = 0;
  unsigned flags = 0;  // the flag bits not yet used, above a marker bit
  while (written < capacity) {
    flags >>= 1;
    if ((flags & 0x100) == 0) {
      if (read == length) break;
      // The ones above the byte move down with each shift; after eight flags bit 8 is 0 and the
      // next byte is fetched.
      flags = in[read++] | 0xFF00u;
    }
    if (flags & 1) {
      if (read == length) break;
      const uint8_t c = in[read++];
      out[written++] = c;
      ring[r] = c;
      r = (r + 1) & kRingMask;
      continue;
    }
    if (read == length) break;
    const uint8_t b0 = in[read++];
    if (read == length) break;
    const uint8_t b1 = in[read++];
    // Bytes 0x34 and 0x52 give position 0x534 and a match of 5.
    const size_t position = b0 | (b1 & 0xF0u) << 4;
    const size_t match = (b1 & 0x0Fu) + 3;
    for (size_t i = 0; i < match && written < capacity; ++i) {
      // Reading and writing alternate, so a match starting at r - 1 repeats the last byte.
      const uint8_t c = ring[(position + i) & kRingMask];
      out[written++] = c;
      ring[r] = c;
      r = (r + 1) & kRingMask;
    }
  }
  return written;
}
