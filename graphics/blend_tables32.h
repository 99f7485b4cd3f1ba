#pragma once

#include <array>
#include <cstdint>

// The look-up tables of the 32-bit routines: constants, each following its formula exactly.
using ByteTable256 = std::array<std::array<uint8_t, 256>, 256>;

extern const ByteTable256 MulTable255;                                 // [a][b] = ⌊a·b / 255⌋
extern const std::array<std::array<uint8_t, 256>, 257> LevelTable256;  // [l][v] = ⌊l·v / 256⌋, levels 0..256
extern const std::array<uint8_t, 768> RuleClampTable32;                // [i] = clamp(i − 256, 0, 255)
extern const ByteTable256 TransAddTable32;                             // [a][b] = max(0, a + b − 255)
extern const ByteTable256 TransSubTable32;                             // [a][b] = 255 − max(0, b − a)

// Factors out of 256 for the MMX routines, as four 16-bit words (w, w, w, 0) for the blue, green, red and
// transparency words of one unpacked pixel: the transparency word takes no part in the products.
extern const std::array<uint64_t, 256> MmxByteWeight;      // w = 0 for 0, i + 1 otherwise
extern const std::array<uint64_t, 256> MmxInvByteWeight;   // 256 − w
extern const std::array<uint64_t, 257> MmxLevelWeight;     // l
extern const std::array<uint64_t, 257> MmxInvLevelWeight;  // 256 − l

// w of MmxByteWeight: a byte value as a factor out of 256, exact at 0 and at 255.
constexpr int ByteWeight(int x) { return x == 0 ? 0 : x + 1; }
