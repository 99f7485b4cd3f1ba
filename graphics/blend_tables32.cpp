/*
 * Computes the 32-bit blend tables at compile time from one formula each. Table evaluates a
 * formula for every row and column, and Weights packs a factor into the words of a 64-bit value.
 */
#include "graphics/blend_tables32.h"

#include <algorithm>
#include <cstddef>

namespace {

template <size_t Rows, size_t Columns, class Entry>
constexpr std::array<std::array<uint8_t, Columns>, Rows> Table(Entry entry) {
  std::array<std::array<uint8_t, Columns>, Rows> t{};
  for (size_t a = 0; a < Rows; ++a)
    for (size_t b = 0; b < Columns; ++b)
      t[a][b] = static_cast<uint8_t>(entry(static_cast<int>(a), static_cast<int>(b)));
  return t;
}

// The word is widened to 64 bits before the shifts, and the top word stays 0: 256 gives
// 0x0000010001000100.
constexpr uint64_t Words(int w) {
  const uint64_t word = static_cast<uint16_t>(w);
  return word | word << 16 | word << 32;
}

template <size_t N, class Weight>
constexpr std::array<uint64_t, N> Weights(Weight weight) {
  std::array<uint64_t, N> t{};
  for (size_t i = 0; i < N; ++i) t[i] = Words(weight(static_cast<int>(i)));
  return t;
}

}  // namespace

// The header's extern declarations give these constants external linkage; a constexpr variable
// without one would be local to this file.
constexpr ByteTable256 MulTable255 = Table<256, 256>([](int a, int b) { return a * b / 255; });
constexpr std::array<std::array<uint8_t, 256>, 257> LevelTable256 =
    Table<257, 256>([](int l, int v) { return l * v / 256; });
// Built as a one-row table whose row is taken out. The index is a value plus 256: 300 gives 44,
// 200 gives 0 and 600 gives 255.
constexpr std::array<uint8_t, 768> RuleClampTable32 =
    Table<1, 768>([](int, int i) { return std::clamp(i - 256, 0, 255); })[0];
constexpr ByteTable256 TransAddTable32 = Table<256, 256>([](int a, int b) { return std::max(0, a + b - 255); });
constexpr ByteTable256 TransSubTable32 = Table<256, 256>([](int a, int b) { return 255 - std::max(0, b - a); });

constexpr std::array<uint64_t, 256> MmxByteWeight = Weights<256>([](int i) { return ByteWeight(i); });
// Each pair sums to 256: byte 127 weighs 128 and 128, byte 255 weighs 256 and 0.
constexpr std::array<uint64_t, 256> MmxInvByteWeight = Weights<256>([](int i) { return 256 - ByteWeight(i); });
constexpr std::array<uint64_t, 257> MmxLevelWeight = Weights<257>([](int l) { return l; });
constexpr std::array<uint64_t, 257> MmxInvLevelWeight = Weights<257>([](int l) { return 256 - l; });
