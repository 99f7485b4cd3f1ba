#pragma once

// The widest and tallest picture any loader accepts: far beyond the game's 800 × 600 frames, and small
// enough that the pixels of one picture always fit in memory. Sizes from files are checked against it
// before anything is allocated.
inline constexpr int kMaxImageSide = 16384;

inline bool ImageSideInRange(long long side) { return side >= 1 && side <= kMaxImageSide; }
