#include <gtest/gtest.h>

#include <random>

#include "graphics/blend_tables16.h"
#include "graphics/blit_tables.h"
#include "tests/graphics/blit16_scene.h"

namespace {

// Every mode, variant, selection case and level, at widths 1 to 11 (tail alone, groups alone, both), on
// random pixels: the MMX routine writes exactly what its plain twin writes, and nothing outside.
TEST(Blit16Mmx, WritesExactlyThePixelsOfThePlainRoutines) {
  InitBlendTables();
  std::mt19937 rng(1631);
  for (uint32_t mode = 0; mode <= BLEND_AND; ++mode) {
    for (uint32_t variant : kVariants) {
      for (uint32_t selection : kSelections16) {
        BlitParams p;
        p.flags = mode | variant | selection;
        RandomKeys(rng, p);
        p.channelMask |= 0x8000;
        const int index = p.flags & 0xFF;
        const Scene16 scene = MakeScene16(11, 2, rng() & 1, p, rng);
        for (int level = 0; level <= BlitLevelLimit(mode, 16); ++level) {
          p.level = static_cast<int16_t>(level);
          for (int width = 1; width <= 11; ++width) {
            Scene16 plain = scene, mmx = scene;
            plain.Draw(BlitTable16[index], p, UsesRule16(mode), width);
            mmx.Draw(BlitTable16Mmx[index], p, UsesRule16(mode), width);
            for (int y = 0; y < 2; ++y)
              for (int x = 0; x < 11; ++x)
                ASSERT_EQ(mmx.dst.At(x, y), plain.dst.At(x, y))
                    << "mode " << mode << " variant " << variant << " selection " << std::hex << selection << std::dec
                    << " level " << level << " width " << width << " at " << x << "," << y;
            ASSERT_TRUE(mmx.dst.FrameIntact());
          }
        }
      }
    }
  }
}

}  // namespace
