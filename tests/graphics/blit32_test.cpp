/*
 * Checks the 32-bit blend and fill routines, plain and MMX, on pixels held in memory. The broad
 * tests draw random scenes through a table entry and compare each pixel with a reference function
 * for that family, fed from a copy of the scene taken before the draw. A set of hand-worked pixels
 * then checks the references as well as the routines, so an error shared by both would still show.
 * The two families round differently, so each has its own reference. The switch test goes through
 * RunBlit32 and changes a process-wide setting, which it puts back to 1 at its end.
 */
#include "graphics/blit32.h"

#include <gtest/gtest.h>

#include <random>

#include "graphics/blit_rect.h"
#include "graphics/blit_tables.h"
#include "graphics/mmx_switch.h"
#include "tests/graphics/blend32_reference.h"
#include "tests/graphics/blit_scene.h"

namespace {

// Fills the frame around each surface; a stray write shows up as long as it changes this value.
constexpr uint32_t kCanary32 = 0xA5A5A5A5;
// The family check and the switch test loop over this list, so a mode added to the 32-bit tables
// is drawn by them only once it stands here too.
constexpr uint32_t kModes32[] = {BLEND_COPY, BLEND_BRIGHT, BLEND_ALPHA, BLEND_ADD,
                                 BLEND_SUB,  BLEND_RULE,   BLEND_XOR,   BLEND_ALPHAFLAGDST};
// The single BLIT_SRCTRANS bit decides the weighting, whatever else stands in the selection byte.
constexpr uint32_t kSelections32[] = {
    0, BLIT_SRCTRANS, BLIT_COLORKEY, BLIT_SRCTRANS | BLIT_COLORKEY, BLIT_SRCTRANS | 0x80000, BLIT_COLORKEY | 0x100000};

using Scene32 = BlitScene<uint32_t>;
using Reference = uint32_t (*)(const BlitParams&, uint32_t, uint32_t, uint32_t);

// Transparency bytes are often fully opaque or fully transparent, as in pictures.
uint32_t RandomPixel32(std::mt19937& rng) {
  const uint32_t r = rng();
  // One third of the pixels get 0, one third 255 and the rest a random byte, so the two ends of
  // the weighting come up far more often than the 2 in 256 of an even draw.
  const uint32_t trans = r % 3 == 0 ? 0 : r % 3 == 1 ? 255 : rng() & 0xFF;
  return (rng() & 0xFFFFFF) | trans << 24;
}

// The generator is passed by reference and moves on, so the three surfaces, and successive scenes,
// get different pixels.
Scene32 MakeScene32(int width, int rows, bool bottomUp, std::mt19937& rng) {
  Scene32 scene(width, rows, bottomUp, kCanary32);
  for (auto* surface : {&scene.dst, &scene.src, &scene.rule}) surface->FillWith([&] { return RandomPixel32(rng); });
  return scene;
}

// Every mode, variant and selection case at the levels that matter, drawn by one family on random pixels,
// equals that family's own formulas pixel for pixel and writes nothing outside the rectangle.
void ExpectFamilyFollows(const BlitTable& table, Reference reference, std::initializer_list<int> widths,
                         const char* family) {
  // The fixed seed repeats the same scenes on each run, so a failure can be reproduced; adding a
  // mode, level or width shifts the random pixels of the cases after it.
  std::mt19937 rng(3121);
  for (uint32_t mode : kModes32) {
    const int top = BlitLevelLimit(mode, 32);
    for (uint32_t variant : kVariants) {
      for (uint32_t selection : kSelections32) {
        for (int level : {0, 1, 127, 128, 255, 256, 257, 300, 384, 511, 512}) {
          // Levels above the mode's limit are skipped, since the table entry is called directly
          // here and nothing clamps the level first. BLEND_ADD, for example, stops at 256, so 257
          // to 512 are left out for it.
          if (level > top) continue;
          for (int width : widths) {
            BlitParams p;
            p.flags = mode | variant | selection;
            p.level = static_cast<int16_t>(level);
            // Two draws in three leave every channel open. The others take random colour bits but
            // keep the top byte set, so the mask never cuts into transparency.
            p.channelMask = rng() % 3 ? 0xFFFFFFFFu : (rng() | 0xFF000000u);  // as the blits prepare it
            Scene32 scene = MakeScene32(width, 2, rng() & 1, rng);
            // The routine blends into dst in place, so the reference needs the destination pixels
            // as they were before the draw.
            Scene32 before = scene;
            // The low byte of the flags holds mode and variant and is the table index; the
            // selection bits lie above it and reach the routine through p.
            scene.Draw(table[p.flags & 0xFF], p, mode == BLEND_RULE);
            // A failed ASSERT leaves only this helper, not the calling test, and ends the
            // remaining combinations of this family.
            ASSERT_TRUE(scene.dst.FrameIntact()) << family;
            for (int y = 0; y < 2; ++y)
              for (int x = 0; x < width; ++x)
                ASSERT_EQ(scene.dst.At(x, y),
                          reference(p, before.src.At(x, y), before.dst.At(x, y), before.rule.At(x, y)))
                    << family << " mode " << mode << " variant " << variant << " selection " << std::hex << selection
                    << " mask " << p.channelMask << std::dec << " level " << level << " at " << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(Blit32, PlainRoutinesFollowThePlainFormulas) {
  ExpectFamilyFollows(BlitTable32, reference32::Plain, {1, 2, 3, 5}, "plain");
}

TEST(Blit32, MmxRoutinesFollowTheirOwnFormulas) {
  // The widths are even because the MMX routines draw pixels in pairs; an odd last column is left
  // to the plain routine by RunBlit32.
  ExpectFamilyFollows(BlitTable32Mmx, reference32::Mmx, {2, 4, 6}, "mmx");
}

// The low four bits of the index are the mode and the bits above them the variant. Index 0x1A is
// mode 10 and must have a routine, while 0x16 is mode 6 and must be null.
TEST(Blit32, TablesHaveTheirModesInEveryVariant) {
  for (int index = 0; index < kBlitTableSize; ++index) {
    const int mode = index & 0x0F;
    const bool present = mode <= 5 || mode == 10 || mode == 11;
    EXPECT_EQ(BlitTable32[index] != nullptr, present) << index;
    EXPECT_EQ(BlitTable32Mmx[index] != nullptr, present) << index;
  }
  for (uint32_t variant : kVariants) {  // one routine keeps Td in every variant
    EXPECT_EQ(BlitTable32[BLEND_ALPHAFLAGDST | variant], BlitTable32[BLEND_ALPHAFLAGDST]);
    EXPECT_EQ(BlitTable32Mmx[BLEND_ALPHAFLAGDST | variant], BlitTable32Mmx[BLEND_ALPHAFLAGDST]);
  }
}

// Worked by hand from the formulas: one pixel through the plain routine, a pair through the MMX one.
TEST(Blit32, HandWorkedPixelsOfBothFamilies) {
  // The clear and set rows can be followed by hand on the top byte. Clear takes 255 - Ts from Td
  // and stops at 0: Ts 100 over Td 200 gives 200 - 155 = 45 (0x2D), and over Td 100 it gives 0.
  // Set adds 255 - Ts and stops at 255: Ts 200 over Td 100 gives 100 + 55 = 155 (0x9B), and Ts 100
  // over Td 200 gives 355, cut to 0xFF. In the "green only" row the closed channels become 0 and
  // do not keep the destination.
  struct Case {
    const char* what;
    uint32_t flags;
    int level;
    // The last two are the results expected of each family. They part where rounding differs: 0xFE
    // against 0xFF in the first alpha row, 0xC7 against 0xC8 in the weighted add.
    uint32_t mask, src, dst, rule, plain, mmx;
  } const cases[] = {
      {"alpha 128 of 255 over 255", BLEND_ALPHA, 128, ~0u, 0x00FFFFFF, 0x00FFFFFF, 0, 0x00FEFEFE, 0x00FFFFFF},
      {"weighted add", BLEND_ADD | BLIT_SRCTRANS, 256, ~0u, 0x80C8C8C8, 0x00646464, 0, 0x80C7C7C7, 0x80C8C8C8},
      {"weighted copy of Ts 255 keeps", BLEND_COPY | BLIT_SRCTRANS, 0, ~0u, 0xFF112233, 0x00AABBCC, 0, 0xFFAABBCC,
       0xFFAABBCC},
      {"weighted copy of Ts 0 copies", BLEND_COPY | BLIT_SRCTRANS, 0, ~0u, 0x00112233, 0x00AABBCC, 0, 0x00112233,
       0x00112233},
      {"bright 512 is white", BLEND_BRIGHT, 512, ~0u, 0x00123456, 0x00ABCDEF, 0, 0x00FFFFFF, 0x00FFFFFF},
      {"bright 0 is black", BLEND_BRIGHT, 0, ~0u, 0x00123456, 0x00ABCDEF, 0, 0x00000000, 0x00000000},
      {"bright 256 is the source", BLEND_BRIGHT, 256, ~0u, 0x00123456, 0x00ABCDEF, 0, 0x00123456, 0x00123456},
      {"add 256 saturates", BLEND_ADD, 256, ~0u, 0x00102030, 0x00F01010, 0, 0x00FF3040, 0x00FF3040},
      {"sub of white is black", BLEND_SUB, 256, ~0u, 0x00FFFFFF, 0x00123456, 0, 0x00000000, 0x00000000},
      {"clear 100 over 200", BLEND_COPY | BLIT_FLAGCLEAR, 0, ~0u, 0x64010203, 0xC8000000, 0, 0x2D010203, 0x2D010203},
      {"clear 100 over 100", BLEND_COPY | BLIT_FLAGCLEAR, 0, ~0u, 0x64010203, 0x64000000, 0, 0x00010203, 0x00010203},
      {"set 200 over 100", BLEND_COPY | BLIT_FLAGSET, 0, ~0u, 0xC8010203, 0x64000000, 0, 0x9B010203, 0x9B010203},
      {"set 100 over 200", BLEND_COPY | BLIT_FLAGSET, 0, ~0u, 0x64010203, 0xC8000000, 0, 0xFF010203, 0xFF010203},
      {"invert keeps Td", BLEND_ALPHA | BLIT_FLAGINVERT, 256, ~0u, 0x64010203, 0xC8000000, 0, 0xC8010203, 0xC8010203},
      {"alpha over Td 255 keeps", BLEND_ALPHAFLAGDST | BLIT_FLAGSET, 200, ~0u, 0x00FFFFFF, 0xFF123456, 0, 0xFF123456,
       0xFF123456},
      {"rule 0 at 256 keeps", BLEND_RULE, 256, ~0u, 0x00AABBCC, 0x00112233, 0x00, 0x00112233, 0x00112233},
      {"rule 255 at 256 takes", BLEND_RULE, 256, ~0u, 0x00AABBCC, 0x00112233, 0xFF, 0x00AABBCC, 0x00AABBCC},
      {"rule at 0 keeps", BLEND_RULE, 0, ~0u, 0x00AABBCC, 0x00112233, 0xFF, 0x00112233, 0x00112233},
      {"rule at 511 copies", BLEND_RULE, 511, ~0u, 0x00AABBCC, 0x00112233, 0x00, 0x00AABBCC, 0x00AABBCC},
      {"green only", BLEND_COPY | BLIT_COLORKEY, 0, 0xFF00FF00, 0x00AABBCC, 0x00112233, 0, 0x0000BB00, 0x0000BB00},
      // a stray bit in the selection byte: both families still weigh and mask
      {"stray bit weighs", BLEND_COPY | BLIT_SRCTRANS | 0x80000, 0, ~0u, 0xFF112233, 0x00AABBCC, 0, 0xFFAABBCC,
       0xFFAABBCC},
      {"stray bit masks", BLEND_COPY | BLIT_SRCTRANS | 0x80000, 0, 0xFF00FF00, 0x00AABBCC, 0x00112233, 0, 0x0000BB00,
       0x0000BB00},
  };
  for (const Case& c : cases) {
    BlitParams p;
    p.flags = c.flags;
    p.level = static_cast<int16_t>(c.level);
    p.channelMask = c.mask;
    // The references are checked before the routines, so a failure tells whether the formula or
    // the drawing code is off.
    EXPECT_EQ(reference32::Plain(p, c.src, c.dst, c.rule), c.plain) << c.what << ": the plain reference disagrees";
    EXPECT_EQ(reference32::Mmx(p, c.src, c.dst, c.rule), c.mmx) << c.what << ": the mmx reference disagrees";
    // The same pixel stands twice: the plain routine draws only the first and must leave the
    // second alone, while the MMX routine draws both as one pair.
    const uint32_t src[2] = {c.src, c.src}, rule[2] = {c.rule, c.rule};
    uint32_t plain[2] = {c.dst, c.dst}, mmx[2] = {c.dst, c.dst};
    BlitTable32[c.flags & 0xFF](plain, src, rule, 1, &p, 8, 8, 8, 1);
    BlitTable32Mmx[c.flags & 0xFF](mmx, src, rule, 2, &p, 8, 8, 8, 1);
    EXPECT_EQ(plain[0], c.plain) << std::hex << c.what << " plain";
    EXPECT_EQ(plain[1], c.dst) << c.what << " plain wrote past its width";
    EXPECT_EQ(mmx[0], c.mmx) << std::hex << c.what << " mmx";
    EXPECT_EQ(mmx[1], c.mmx) << std::hex << c.what << " mmx";
  }
}

// The hand-worked pairs hold two equal pixels, so they cannot tell whether the second pixel was
// blended with the first one's destination. Here the destinations differ: 0x00 + 0x10 gives 0x10,
// 0xF0 + 0x10 saturates to 0xFF, and 0x01 + 0x10 gives 0x11.
TEST(Blit32, MmxPairAddsEachPixelsOwnDestination) {
  BlitParams p;
  p.flags = BLEND_ADD;
  p.level = 256;
  p.channelMask = ~0u;
  const uint32_t src[2] = {0x00101010, 0x00101010};
  uint32_t dst[2] = {0x00000000, 0x00F0F001};
  BlitTable32Mmx[BLEND_ADD](dst, src, nullptr, 2, &p, 8, 8, 0, 1);
  EXPECT_EQ(dst[0], 0x00101010u);
  EXPECT_EQ(dst[1], 0x00FFFF11u);
}

// -M: with UseMmx off every pixel comes from the plain family; with it on, the MMX family draws the even
// part of the width and the plain routine the odd last column.
TEST(Blit32, TheMmxSwitchChoosesTheWholeFamily) {
  DetectMmx();
  // Without MMX the second half of the test would have nothing to compare, so the test stops here
  // before it touches the switch.
  ASSERT_EQ(HasMmx, 1);
  std::mt19937 rng(77);
  for (int on : {0, 1}) {
    SetUseMmx(on);
    for (uint32_t mode : kModes32) {
      BlitParams p;
      p.flags = mode | BLIT_SRCTRANS;
      p.level = 128;
      p.channelMask = ~0u;
      Scene32 scene = MakeScene32(5, 2, false, rng);
      Scene32 before = scene;
      // RunBlit32 gets its own copy, so the reference below works from the parameters as they were
      // set, whatever the call does to them.
      BlitParams copy = p;
      EXPECT_EQ(RunBlit32(scene.dst.Origin(), scene.src.Origin(), mode == BLEND_RULE ? scene.rule.Origin() : nullptr, 5,
                          copy, scene.dst.Pitch(), scene.src.Pitch(), scene.rule.Pitch(), 2),
                1);
      EXPECT_TRUE(scene.dst.FrameIntact());
      for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 5; ++x) {
          // Of the five columns, 0 to 3 form two MMX pairs and column 4 is the odd one.
          const Reference reference = on && x < 4 ? reference32::Mmx : reference32::Plain;
          EXPECT_EQ(scene.dst.At(x, y), reference(p, before.src.At(x, y), before.dst.At(x, y), before.rule.At(x, y)))
              << "UseMmx " << on << " mode " << mode << " at " << x << "," << y;
        }
      }
    }
    // A mode without a routine makes the run functions return 0 and leave the pixel at 7, with the
    // switch off as well as on.
    BlitParams none;
    none.flags = BLEND_RULECUT;
    uint32_t pixel = 7;
    EXPECT_EQ(RunBlit32(&pixel, &pixel, &pixel, 1, none, 4, 4, 4, 1), 0);
    none.flags = 14;
    uint16_t pixel16 = 7;
    EXPECT_EQ(RunBlit16(&pixel16, &pixel16, nullptr, 1, none, 2, 2, 0, 1), 0);
    EXPECT_EQ(pixel, 7u);
    EXPECT_EQ(pixel16, 7);
  }
  // The checks inside the loop are EXPECTs, which do not leave the test, so the switch is put back
  // even after a failure there.
  SetUseMmx(1);
}

TEST(Fill32, FillsWriteTheRectangleOnly) {
  struct Case {
    const char* what;
    // The lambdas bring three functions with different parameter orders to one signature:
    // destination, width, pitch, rows. They capture nothing, which lets them convert to a plain
    // function pointer.
    void (*fill)(void*, int, int, int);
    std::initializer_list<int> widths;
    // Gives the new pixel from the old one. The transparency case passes 0x140, of which only the
    // low byte counts, so 0xFF112233 becomes 0x40112233 with its colour kept.
    uint32_t (*expected)(uint32_t before);
  } const cases[] = {
      {"fill",
       [](void* d, int w, int pitch, int rows) { Fill32(d, w, pitch, 0x12345678, rows); },
       {0, 1, 2, 5},
       [](uint32_t) { return 0x12345678u; }},
      {"fill mmx",
       [](void* d, int w, int pitch, int rows) { Fill32Mmx(d, w, pitch, 0x12345678, rows); },
       {2, 4, 6},
       [](uint32_t) { return 0x12345678u; }},
      {"transparency",
       [](void* d, int w, int pitch, int rows) { SetTransparency32(d, w, pitch, rows, 0x140); },
       {0, 1, 3},
       [](uint32_t v) { return (v & 0x00FFFFFF) | 0x40000000u; }},
  };
  for (const Case& c : cases) {
    for (int width : c.widths) {
      for (bool bottomUp : {false, true}) {
        PixelSurface<uint32_t> surface(width, 3, bottomUp, kCanary32);
        surface.FillWith([] { return 0xFF112233u; });
        c.fill(surface.Origin(), width, surface.Pitch(), 3);
        EXPECT_TRUE(surface.FrameIntact()) << c.what << " width " << width;
        for (int y = 0; y < 3; ++y)
          for (int x = 0; x < width; ++x)
            EXPECT_EQ(surface.At(x, y), c.expected(0xFF112233u)) << c.what << " width " << width;
      }
    }
  }
}

}  // namespace
