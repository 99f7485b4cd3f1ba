#pragma once

// Row addressing shared by the blend routines and fills: rows are a signed byte step apart (negative for
// bottom-up images), and only rows that exist are ever addressed.

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace pixels {

// The address of row y below `first`.
template <class T>
inline T* RowAt(T* first, int pitch, int y) {
  using Byte = std::conditional_t<std::is_const_v<T>, const uint8_t, uint8_t>;
  return reinterpret_cast<T*>(reinterpret_cast<Byte*>(first) + static_cast<ptrdiff_t>(pitch) * y);
}

// Walks the rows of a blit rectangle; row(dst, src, rule) does one row. The rule may be null.
template <class Pixel, class RowFn>
inline void ForEachRow(void* destination, const void* source, const void* rule, int destPitch, int sourcePitch,
                       int rulePitch, int rows, RowFn&& row) {
  auto* d = static_cast<Pixel*>(destination);
  auto* s = static_cast<const Pixel*>(source);
  auto* r = static_cast<const Pixel*>(rule);
  for (int y = 0; y < rows; ++y)
    row(RowAt(d, destPitch, y), RowAt(s, sourcePitch, y), r ? RowAt(r, rulePitch, y) : nullptr);
}

}  // namespace pixels
