#pragma once

// Random 16-bit scenes for the blend routines: destination, source and rule rectangles whose pixels hit the
// block's colour keys often enough that every selection case both skips and draws.

#include <cstdint>
#include <random>

#include "graphics/blit_params.h"
#include "tests/graphics/blit_scene.h"

inline constexpr uint16_t kCanary16 = 0xA5A5;

// The selection bytes worth telling apart: the three exact cases, none, and two that only look like one.
inline constexpr uint32_t kSelections16[] = {
    0, BLIT_SRCTRANS, BLIT_COLORKEY, BLIT_SRCTRANS | BLIT_COLORKEY, BLIT_SRCTRANS | 0x80000, BLIT_COLORKEY | 0x100000};

inline bool UsesRule16(uint32_t mode) { return mode == BLEND_RULE || mode == BLEND_RULECUT; }

// A pixel that is the key's colour a quarter of the time, flagged or not, and anything otherwise.
inline uint16_t PixelNearKey(std::mt19937& rng, uint32_t key) {
  const uint32_t r = rng();
  if (r % 4 == 0) return static_cast<uint16_t>((key & 0x7FFF) | (r & 0x100 ? 0x8000 : 0));
  return static_cast<uint16_t>(r >> 16);
}

// Keys and masks for a block; the keys sometimes carry bits above the colour.
inline void RandomKeys(std::mt19937& rng, BlitParams& p) {
  static constexpr uint32_t kHighBits[] = {0, 0, 0x8000, 0x10000, 0xFFFF8000};
  p.colorKey = (rng() & 0x7FFF) | kHighBits[rng() % 5];
  p.destColorKey = (rng() & 0x7FFF) | kHighBits[rng() % 5];
  p.channelMask = rng() & 0xFFFF;
  p.ruleInvert[0] = p.ruleInvert[1] = rng() & 1 ? 0xFFFFFFFFu : 0;
}

using Scene16 = BlitScene<uint16_t>;

inline Scene16 MakeScene16(int width, int rows, bool bottomUp, const BlitParams& p, std::mt19937& rng) {
  Scene16 scene(width, rows, bottomUp, kCanary16);
  scene.dst.FillWith([&] { return PixelNearKey(rng, p.destColorKey); });
  scene.src.FillWith([&] { return PixelNearKey(rng, p.colorKey); });
  scene.rule.FillWith([&] { return static_cast<uint16_t>(rng()); });
  return scene;
}
