#pragma once

#include <cstdint>

// The position a reader's Seek moves to from position in a span of size bytes; unchanged for an unknown
// origin, never before 0.
inline int64_t SeekTarget(int64_t position, uint64_t size, int32_t offset, int origin) {
  int64_t target = position;
  if (origin == 0) target = offset;
  if (origin == 1) target = position + offset;
  if (origin == 2) target = static_cast<int64_t>(size) + offset;
  return target < 0 ? 0 : target;
}
