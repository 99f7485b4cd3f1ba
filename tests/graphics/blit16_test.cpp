/*
 * Draws small random scenes and hand-worked pixels through the 16-bit blend routines and compares
 * them with reference16::Pixel, then runs the fill and flag routines over random surfaces. A blend
 * routine is picked from its table by the low byte of the flags, while selection, level, keys and
 * masks reach it through the block. The random tests keep a copy taken before drawing, since the
 * destination is overwritten in place. The blend tables must be filled first, which the fixture
 * does.
 */
#include "graphics/blit16.h"

#include <gtest/gtest.h>

#include <random>

#include "graphics/blend_tables16.h"
#include "graphics/blit_tables.h"
#include "tests/graphics/blend16_reference.h"
#include "tests/graphics/blit16_scene.h"

namespace {

class Blit16 : public ::testing::Test {
 protected:
  void SetUp() override { InitBlendTables(); }
};

TEST_F(Blit16, PlainRoutinesWriteWhatTheBlendRulesSay) {
  // A fixed seed repeats the same number sequence on each run, so a failing pixel can be
  // reproduced.
  std::mt19937 rng(1601);
  for (uint32_t mode = 0; mode <= BLEND_AND; ++mode) {
    const int top = BlitLevelLimit(mode, 16);
    // Both ends and the values around 32, where brightening turns into lightening. A mode with
    // limit 64 gets 33 and 48 in place of 7 and 20, so its upper half is drawn too.
    const int levels[] = {0, 1, 16, 31, 32, top == 64 ? 33 : 7, top == 64 ? 48 : 20, top};
    for (uint32_t variant : kVariants) {
      for (uint32_t selection : kSelections16) {
        for (int level : levels) {
          for (int width : {1, 2, 3, 7, 10}) {
            BlitParams p;
            p.flags = mode | variant | selection;
            p.level = static_cast<int16_t>(level);
            RandomKeys(rng, p);
            p.channelMask |= 0x8000;  // as the blits prepare it
            Scene16 scene = MakeScene16(width, 3, rng() & 1, p, rng);
            Scene16 before = scene;
            scene.Draw(BlitTable16[p.flags & 0xFF], p, UsesRule16(mode));

            ASSERT_TRUE(scene.dst.FrameIntact());
            for (int y = 0; y < 3; ++y) {
              for (int x = 0; x < width; ++x) {
                const uint16_t d = before.dst.At(x, y);
                // A skipped pixel has no value, so the destination as it was, bit 15 included, is
                // expected back.
                const uint16_t expected =
                    reference16::Pixel(p, before.src.At(x, y), d, before.rule.At(x, y)).value_or(d);
                ASSERT_EQ(scene.dst.At(x, y), expected)
                    << "mode " << mode << " variant " << variant << " selection " << std::hex << selection << std::dec
                    << " level " << level << " width " << width << " at " << x << "," << y;
              }
            }
          }
        }
      }
    }
  }
}

// Cases from the blend rules worked out by hand, drawn by both families: one pixel (the plain tail) and
// a group of four equal pixels (the MMX group).
TEST_F(Blit16, HandWorkedPixelsInBothFamilies) {
  // Flag sub at level 16 on channels of 31 shows the two roundings: unflagged, 31 * 16 / 32
  // truncates to 15, giving 0x3DEF; flagged, the amount rounds up to 16 and 31 - 16 = 15, giving
  // 0xBDEF with the flag.
  struct Case {
    const char* what;
    uint32_t flags;
    // Bright 48 takes 0x028A, channels 10, 20 and 0 from the low end, to (c * 16 + 31 * 16) / 32 =
    // 20, 25 and 15, packed as 0x3F34.
    int level;
    // The keys are wider than a pixel so that a case can carry bits above the colour: 0x11234 must
    // still match the pixel 0x1234. An invert of 0xFFFF turns rule 0 into 31.
    uint32_t key, destKey, mask, invert;
    // Bit 15 is part of the expected value; a drawn pixel whose case names no variant takes it
    // from src.
    uint16_t src, dst, rule, expected;
  } const cases[] = {
      {"bright 0 is black", BLEND_BRIGHT, 0, 0, 0, 0, 0, 0x7FFF, 0x1234, 0, 0x0000},
      {"bright 32 is the source", BLEND_BRIGHT, 32, 0, 0, 0, 0, 0x1234, 0x7FFF, 0, 0x1234},
      {"bright 48 lightens half way", BLEND_BRIGHT, 48, 0, 0, 0, 0, 0x028A, 0, 0, 0x3F34},
      {"bright 64 is white", BLEND_BRIGHT, 64, 0, 0, 0, 0, 0x0000, 0, 0, 0x7FFF},
      {"bright 40 inverts the flag", BLEND_BRIGHT | BLIT_FLAGINVERT, 40, 0, 0, 0, 0, 0x0000, 0x8000, 0, 0x1CE7},
      {"rule blue 1 at 32 weighs 2", BLEND_RULE, 32, 0, 0, 0, 0, 0x001F, 0x0000, 0x0001, 0x0001},
      {"inverted rule 0 acts as 31", BLEND_RULE, 16, 0, 0, 0, 0xFFFF, 0x001F, 0x0000, 0x0000, 0x000F},
      {"rule 0 at 0 keeps the colour", BLEND_RULE, 0, 0, 0, 0, 0, 0x7FFF, 0x1234, 0x001F, 0x1234},
      {"rule 64 copies", BLEND_RULE, 64, 0, 0, 0, 0, 0x7FFF, 0x1234, 0x0000, 0x7FFF},
      {"rule cut 0 flips the flag", BLEND_RULECUT | BLIT_FLAGINVERT, 0, 0, 0, 0, 0, 0x7FFF, 0x8123, 0, 0x0123},
      {"flag sub, unflagged: s/2", BLEND_FLAGSUB, 16, 0, 0, 0, 0, 0x7FFF, 0x1234, 0, 0x3DEF},
      {"flag sub, flagged subtracts", BLEND_FLAGSUB, 16, 0, 0, 0, 0, 0xFFFF, 0x7FFF, 0, 0xBDEF},
      {"flag alpha skips unflagged key", BLEND_FLAGALPHA, 16, 0, 0, 0, 0, 0x0000, 0x7FFF, 0, 0x7FFF},
      {"flag alpha blends flagged key", BLEND_FLAGALPHA, 16, 0, 0, 0, 0, 0x8000, 0x7FFF, 0, 0xBDEF},
      {"xor takes the source flag", BLEND_XOR | BLIT_SRCTRANS | 0x80000, 0, 0, 0, 0, 0, 0x8001, 0x0003, 0, 0x8002},
      {"and keeps green and the flag", BLEND_AND, 0, 0, 0, 0x83E0, 0, 0xFFFF, 0x1234, 0, 0x83E0},
      {"and passes the flag unasked", BLEND_AND, 0, 0, 0, 0x03E0, 0, 0xFFFF, 0x1234, 0, 0x83E0},
      {"add saturates one channel", BLEND_ADD, 32, 0, 0, 0, 0, 0x001F, 0x00BF, 0, 0x00BF},
      // keys compare at 15 bits, whatever bits above the colour they carry
      {"key with bit 15 still skips", BLEND_COPY | BLIT_COLORKEY, 0, 0x9234, 0, 0, 0, 0x1234, 0x0F0F, 0, 0x0F0F},
      {"key with bit 16 still skips", BLEND_COPY | BLIT_COLORKEY, 0, 0x11234, 0, 0, 0, 0x1234, 0x0F0F, 0, 0x0F0F},
      {"flag key with bit 15", BLEND_COPY | BLIT_COLORKEY | BLIT_SRCTRANS, 0, 0x9234, 0, 0, 0, 0x1234, 0x0F0F, 0,
       0x0F0F},
      {"flag alpha key with bit 16", BLEND_FLAGALPHA, 16, 0x10000, 0, 0, 0, 0x0000, 0x7FFF, 0, 0x7FFF},
      {"dest key with bit 15", BLEND_ALPHAKEYDST, 0, 0, 0x8000, 0, 0, 0x7FFF, 0x0000, 0, 0x0000},
      {"0x90000 selects nothing", BLEND_COPY | BLIT_SRCTRANS | 0x80000, 0, 0, 0, 0, 0, 0x8001, 0x0003, 0, 0x8001},
  };
  for (const Case& c : cases) {
    BlitParams p;
    p.flags = c.flags;
    p.level = static_cast<int16_t>(c.level);
    p.colorKey = c.key;
    p.destColorKey = c.destKey;
    p.channelMask = c.mask;
    p.ruleInvert[0] = p.ruleInvert[1] = c.invert;
    const auto expectedAlone = reference16::Pixel(p, c.src, c.dst, c.rule).value_or(c.dst);
    // Checking the reference first tells a mistake in the rules from one in a routine, and EXPECT
    // lets the later cases still run.
    EXPECT_EQ(expectedAlone, c.expected) << c.what << ": the reference disagrees";
    for (const BlitTable* table : {&BlitTable16, &BlitTable16Mmx}) {
      for (int width : {1, 4}) {
        // Made afresh for each draw, because drawing writes over dst. Each array is 8 bytes long,
        // the figure passed three times in the call.
        uint16_t dst[4] = {c.dst, c.dst, c.dst, c.dst};
        const uint16_t src[4] = {c.src, c.src, c.src, c.src};
        const uint16_t rule[4] = {c.rule, c.rule, c.rule, c.rule};
        (*table)[c.flags & 0xFF](dst, src, rule, width, &p, 8, 8, 8, 1);
        for (int x = 0; x < width; ++x)
          EXPECT_EQ(dst[x], c.expected) << c.what << (table == &BlitTable16 ? " plain" : " mmx") << " width " << width
                                        << " pixel " << x;
      }
    }
  }
}

TEST(Fill16, FillsAndFlagsChangeOnlyTheRectangle) {
  using Fill = void (*)(void*, int, int, int);
  // Lambdas without captures convert to these plain pointers. The fills need one to supply the
  // colour, and 0x12345 shows that just its low 16 bits, 0x2345, are stored.
  struct Case {
    const char* what;
    Fill fill;
    uint16_t (*expected)(uint16_t before);
  } const cases[] = {
      {"fill", [](void* d, int w, int pitch, int rows) { Fill16(d, w, pitch, 0x12345, rows); },
       [](uint16_t) -> uint16_t { return 0x2345; }},
      {"fill mmx", [](void* d, int w, int pitch, int rows) { Fill16Mmx(d, w, pitch, 0x12345, rows); },
       [](uint16_t) -> uint16_t { return 0x2345; }},
      {"set flag", SetFlagBit16, [](uint16_t v) -> uint16_t { return v | 0x8000; }},
      {"set flag mmx", SetFlagBit16Mmx, [](uint16_t v) -> uint16_t { return v | 0x8000; }},
      {"clear flag", ClearFlagBit16, [](uint16_t v) -> uint16_t { return v & 0x7FFF; }},
      {"clear flag mmx", ClearFlagBit16Mmx, [](uint16_t v) -> uint16_t { return v & 0x7FFF; }},
  };
  std::mt19937 rng(16);
  for (const Case& c : cases) {
    // Width 0 must write nothing: the pixel loop is then empty and the frame check alone does the
    // work.
    for (int width = 0; width <= 9; ++width) {
      for (bool bottomUp : {false, true}) {
        Surface16 surface(width, 3, bottomUp, kCanary16);
        surface.FillWith([&] { return static_cast<uint16_t>(rng()); });
        // The flag routines keep the 15 colour bits, so their expected pixels depend on what stood
        // there before.
        Surface16 before = surface;
        c.fill(surface.Origin(), width, surface.Pitch(), 3);
        EXPECT_TRUE(surface.FrameIntact()) << c.what << " width " << width;
        for (int y = 0; y < 3; ++y)
          for (int x = 0; x < width; ++x)
            EXPECT_EQ(surface.At(x, y), c.expected(before.At(x, y)))
                << c.what << " width " << width << " at " << x << "," << y;
      }
    }
  }
}

}  // namespace
