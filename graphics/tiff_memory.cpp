/*
 * Serves a TIFF held in memory as a stream that can be read and repositioned. Both procedures keep
 * position plus remaining equal to size, so a read has to compare its length with remaining only.
 */
#include "graphics/tiff_memory.h"

#include <cstring>

int64_t TiffMemoryRead(TiffMemory& memory, void* buffer, int64_t length) {
  if (length <= 0) return 0;
  if (static_cast<uint64_t>(length) > memory.remaining) {
    if (memory.remaining > 0) std::memcpy(buffer, memory.base + memory.position, memory.remaining);
    memory.position = memory.size;
    memory.remaining = 0;
    return 0;
  }
  std::memcpy(buffer, memory.base + memory.position, static_cast<size_t>(length));
  memory.position += static_cast<uint64_t>(length);
  memory.remaining -= static_cast<uint64_t>(length);
  return length;
}

uint64_t TiffMemorySeek(TiffMemory& memory, int64_t offset, int whence) {
  const int64_t size = static_cast<int64_t>(memory.size);
  const int64_t from = whence == 1 ? static_cast<int64_t>(memory.position) : whence == 2 ? size : 0;
  int64_t target = 0;
  // A sum that overflows goes to the end its sign points at: from position 10 of 100 bytes, an
  // offset of INT64_MAX lands on 100.
  if (__builtin_add_overflow(from, offset, &target)) target = offset < 0 ? 0 : size;
  if (target < 0) target = 0;
  if (target > size) target = size;
  memory.position = static_cast<uint64_t>(target);
  memory.remaining = memory.size - memory.position;
  return memory.position;
}
