#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Truncates toward zero; values beyond the type's range stay at its nearest end (an off-screen point stays
// off-screen instead of wrapping back on), NaN gives 0.
template <typename Int>
Int TruncateFloat(float value) {
  constexpr float lowest = static_cast<float>(std::numeric_limits<Int>::min());  // a power of two, exact
  if (std::isnan(value)) return 0;
  if (value <= lowest) return std::numeric_limits<Int>::min();
  if (value >= -lowest) return std::numeric_limits<Int>::max();
  return static_cast<Int>(value);
}

inline int16_t TruncateToInt16(float value) { return TruncateFloat<int16_t>(value); }
inline int TruncateToInt(float value) { return TruncateFloat<int>(value); }
