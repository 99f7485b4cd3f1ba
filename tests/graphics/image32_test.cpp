/*
 * Tests drawing on 32-bit images: blits, fills, opacity, scaling, quads and triangles. Each test
 * paints small images from a function of the position, calls one operation and then checks single
 * pixels, the result and the dirty rectangle. The dirty rectangle tells whether something was
 * drawn, because a blit can answer 1 without drawing. The suite's parameter switches the MMX
 * routines, so both sets must give the same pixels.
 */
#include "graphics/image32.h"

#include <gtest/gtest.h>

#include "graphics/image16.h"
#include "tests/graphics/image_fixture.h"
#include "tests/graphics/rect_compare.h"

namespace {

// Column and row show in the low bytes and the column again in the top byte: Tell(2, 1) is
// 0x30000102. Keep x below 7, since 0x10000000 * 8 overflows int. In a 16-bit image just the low
// half is kept.
uint32_t Tell(int x, int y) { return static_cast<uint32_t>(0x10000000 * (x + 1) + 0x100 * y + x); }

using Images32 = PlainAndMmxTest;

TEST_P(Images32, AlphaBlitAtTheEndsOfItsRange) {
  const ImageRef source = MakeImage(32, 3, 2, Tell);
  struct Case {
    const char* what;
    // BLIT_EXACT takes away the shortcut at level 0: the routine runs and the area becomes dirty.
    uint32_t flags;
    int level;
    bool drawn;
  } cases[] = {
      {"level 0 draws nothing", BLEND_ALPHA, 0, false},
      {"a negative level is level 0", BLEND_ALPHA, -7, false},
      {"level 256 copies", BLEND_ALPHA, 256, true},
      {"exact level 0 goes to the routine", BLEND_ALPHA | BLIT_EXACT, 0, true},
      {"exact level 256 goes to the routine", BLEND_ALPHA | BLIT_EXACT, 256, true},
  };
  for (const Case& c : cases) {
    const ImageRef dest = MakeImage(32, 3, 2, [](int, int) { return 0x00404040u; });
    BlitParams p;
    p.flags = c.flags;
    p.level = static_cast<int16_t>(c.level);
    EXPECT_EQ(dest->Blit(0, 0, source.get(), nullptr, nullptr, &p), 1) << c.what;
    EXPECT_EQ(!IsRectEmpty(dest->DirtyRect()), c.drawn) << c.what;
    // At 256 the transparency byte is copied along with the colour, with or without BLIT_EXACT.
    if (c.level == 256) {
      for (int x = 0; x < 3; ++x) EXPECT_EQ(Get32(*dest, x, 1), Tell(x, 1)) << c.what;
    }
    if (!c.drawn) {
      EXPECT_EQ(Get32(*dest, 2, 1), 0x00404040u) << c.what;
    }
  }
}

TEST_P(Images32, SixteenBitSourcesAreWidened) {
  // The three pixels are blue with bit 15 set, mid grey (16 in each channel) and white.
  const ImageRef source = MakeImage(16, 3, 1, [](int x, int) { return x == 0 ? 0x801Fu : x == 1 ? 0x4210u : 0x7FFFu; });
  const ImageRef dest = MakeImage(32, 4, 2, [](int, int) { return 0x12345678u; });
  const RECT part{1, 0, 3, 1};
  // Column 0 of the source falls off the left edge, so columns 1 and 2 land at 0 and 1, and column
  // 2 of the destination keeps its value.
  ASSERT_EQ(dest->Blit(-1, 1, source.get(), nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(Get32(*dest, 0, 1), 0x00808080u);  // 16 widens to 128
  EXPECT_EQ(Get32(*dest, 1, 1), 0x00FFFFFFu);
  EXPECT_EQ(Get32(*dest, 2, 1), 0x12345678u);
  // The part is two pixels wide but one column is left at x = 3, so its first pixel, the grey one,
  // is drawn.
  ASSERT_EQ(dest->Blit(3, 0, source.get(), &part, nullptr, nullptr), 1);
  EXPECT_EQ(Get32(*dest, 3, 0), 0x00808080u);
  const ImageRef flagged = MakeImage(16, 1, 1, [](int, int) { return 0x801Fu; });
  ASSERT_EQ(dest->Blit(0, 0, flagged.get(), nullptr, nullptr, nullptr), 1);
  // Bit 15 widens to a transparency byte of 0xFF, and blue 31 to 0xFF.
  EXPECT_EQ(Get32(*dest, 0, 0), 0xFF0000FFu);
  // The union of the three blits: {0,1,2,2}, {3,0,4,1} and {0,0,1,1}.
  EXPECT_EQ(dest->DirtyRect(), (RECT{0, 0, 4, 2}));
}

TEST_P(Images32, OddWidthsAreDrawnWhole) {
  // An MMX register holds two 32-bit pixels, so an odd width leaves one pixel over at the end of
  // the row.
  for (int width : {1, 2, 3, 5}) {
    const ImageRef source = MakeImage(32, width, 2, Tell);
    const ImageRef dest = MakeImage(32, width, 2, [](int, int) { return 0u; });
    BlitParams p;
    p.flags = BLEND_ADD;
    p.level = 256;
    ASSERT_EQ(dest->Blit(0, 0, source.get(), nullptr, nullptr, &p), 1);
    // Adding to black at full level gives the source colour. The transparency byte is masked out
    // of the comparison.
    for (int x = 0; x < width; ++x) EXPECT_EQ(Get32(*dest, x, 1) & 0xFFFFFF, Tell(x, 1) & 0xFFFFFF) << width;
  }
}

TEST_P(Images32, RuleModesWantACoveringRuleOfThisDepth) {
  const ImageRef source = MakeImage(32, 2, 2, Tell);
  const ImageRef rule16 = MakeImage(16, 2, 2, Tell);
  const ImageRef rule = MakeImage(32, 2, 2, [](int, int) { return 0u; });
  const ImageRef dest = MakeImage(32, 2, 2, [](int, int) { return 0u; });
  BlitParams p;
  p.flags = BLEND_RULE;
  p.level = 256;
  // No rule image has been set yet, so the mode is refused.
  EXPECT_EQ(dest->Blit(0, 0, source.get(), nullptr, nullptr, &p), 0);
  p.ruleImage = rule16.get();
  EXPECT_EQ(dest->Blit(0, 0, source.get(), nullptr, nullptr, &p), 0);
  p.ruleImage = rule.get();
  EXPECT_EQ(dest->Blit(0, 0, source.get(), nullptr, nullptr, &p), 1);
  // The rule stays the one just accepted, so this refusal comes from the mode alone.
  p.flags = BLEND_RULECUT;  // no 32-bit routine
  EXPECT_EQ(dest->Blit(0, 0, source.get(), nullptr, nullptr, &p), 0);
}

TEST_P(Images32, FillAndOpacityWriteTheTransparencyByte) {
  const ImageRef image = MakeImage(32, 3, 2, Tell);
  // The top byte becomes 255 − opacity, here 0xFF; the 0xAB in the colour is ignored.
  image->FillRect(nullptr, 0xAB123456, 0);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(Get32(*image, x, 1), 0xFF123456u);
  EXPECT_EQ(image->DirtyRect(), (RECT{0, 0, 3, 2}));

  image->ClearDirty();
  const RECT right{1, 1, 9, 9};
  // 0x1C0 counts as 0xC0 = 192, and 255 − 192 = 63 = 0x3F. The rectangle is cut to {1,1,3,2}.
  image->FillRect(&right, 0x000102, 0x1C0);  // only the low byte of the opacity counts
  EXPECT_EQ(Get32(*image, 2, 1), 0x3F000102u);
  EXPECT_EQ(Get32(*image, 0, 1), 0xFF123456u);
  EXPECT_EQ(image->DirtyRect(), (RECT{1, 1, 3, 2}));

  const RECT row{-4, 0, 3, 1};
  // 255 − 0x40 = 0xBF goes into the top byte of row 0, and the colours stay.
  image->SetOpacity(&row, 0x40);
  for (int x = 0; x < 3; ++x) EXPECT_EQ(Get32(*image, x, 0), 0xBF123456u) << x;
  EXPECT_EQ(Get32(*image, 2, 1), 0x3F000102u);
  // The dirty rectangle was not cleared in between, so it joins {1,1,3,2} with {0,0,3,1}.
  EXPECT_EQ(image->DirtyRect(), (RECT{0, 0, 3, 2}));
}

TEST_P(Images32, BlitScaledResamplesColumnsAndRows) {
  // Shrinking takes the mean of each byte; enlarging the nearest pixel.
  const ImageRef three = MakeImage(32, 3, 1, [](int x, int) { return x == 0 ? 0x10203040u : x == 1 ? 0x02040608u : 0x04080C11u; });
  const ImageRef dest = MakeImage(32, 4, 4, [](int, int) { return 0u; });
  const RECT two{0, 0, 2, 1};
  // Three columns into two: the first takes column 0 alone, the second the mean of columns 1 and
  // 2.
  dest->BlitScaled(&two, three.get(), nullptr);
  EXPECT_EQ(Get32(*dest, 0, 0), 0x10203040u);
  EXPECT_EQ(Get32(*dest, 1, 0), 0x0306090Cu);  // (0x11 + 0x08) / 2 truncates to 0x0C
  EXPECT_EQ(dest->DirtyRect(), (RECT{0, 0, 2, 1}));

  const ImageRef column = MakeImage(32, 1, 2, [](int, int y) { return y ? 0x22u : 0x11u; });
  const RECT tall{3, 0, 4, 3};
  // Two rows into three: rows 0, 0 and 1 are taken.
  dest->BlitScaled(&tall, column.get(), nullptr);
  EXPECT_EQ(Get32(*dest, 3, 0), 0x11u);
  EXPECT_EQ(Get32(*dest, 3, 1), 0x11u);
  EXPECT_EQ(Get32(*dest, 3, 2), 0x22u);

  const ImageRef wide = MakeImage(32, 4, 4, [](int x, int y) { return x == 2 ? 0x100u * y : 0xFFFFFFFFu; });
  const RECT three2{0, 1, 3, 4};
  const RECT source{2, 0, 4, 3};  // 2 × 3 → 3 × 3: columns 2, 2, 3
  // Row 3 of the destination is the third one drawn, so it shows source row 2: column 2 there
  // holds 0x200.
  dest->BlitScaled(&three2, wide.get(), &source);
  EXPECT_EQ(Get32(*dest, 1, 3), 0x200u);
  EXPECT_EQ(Get32(*dest, 2, 3), 0xFFFFFFFFu);
}

TEST_P(Images32, BlitScaledWidensSixteenBitsAndSkipsEmptySizes) {
  const ImageRef source = MakeImage(16, 2, 1, [](int x, int) { return x ? 0x4210u : 0x801Fu; });
  const ImageRef dest = MakeImage(32, 3, 1, [](int, int) { return 0x77u; });
  const RECT empty{1, 0, 1, 1};
  // Right lies before left; this draws nothing and does not mirror.
  const RECT backwards{2, 0, 0, 1};
  dest->BlitScaled(&empty, source.get(), nullptr);
  dest->BlitScaled(&backwards, source.get(), nullptr);
  EXPECT_TRUE(IsRectEmpty(dest->DirtyRect()));
  const RECT three{0, 0, 3, 1};
  dest->BlitScaled(&three, source.get(), nullptr);
  EXPECT_EQ(Get32(*dest, 0, 0), 0xFF0000FFu);
  EXPECT_EQ(Get32(*dest, 1, 0), 0xFF0000FFu);
  EXPECT_EQ(Get32(*dest, 2, 0), 0x00808080u);

  const ImageRef dest16 = MakeImage(16, 3, 1, [](int, int) { return 0x77u; });
  dest16->BlitScaled(&three, source.get(), nullptr);
  EXPECT_EQ(Get16(*dest16, 0, 0), 0x77u) << "16-bit images do not scale";
}

TEST_P(Images32, QuadsAndTrianglesDrawThroughTheImage) {
  const ImageRef source = MakeImage(32, 3, 3, Tell);
  const ImageRef dest = MakeImage(32, 5, 5, [](int, int) { return 0u; });
  // Corners name pixels and both ends are drawn: 0 to 2 covers three columns. The dirty rectangle
  // excludes its right and bottom edge, hence 4 for a last pixel at 3.
  const ShapeVertex square[4] = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
  const ShapeVertex placed[4] = {{1, 1}, {3, 1}, {3, 3}, {1, 3}};
  ASSERT_EQ(dest->BlitQuad(placed, source.get(), square, nullptr, nullptr), 1);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 3; ++x) EXPECT_EQ(Get32(*dest, x + 1, y + 1), Tell(x, y)) << x << "," << y;
  EXPECT_EQ(dest->DirtyRect(), (RECT{1, 1, 4, 4}));

  dest->ClearDirty();
  const RECT clip{0, 0, 2, 9};
  const ShapeVertex tri[3] = {{0, 0}, {4, 0}, {0, 4}};
  // The triangle would reach from 0 to 4 both ways; the clip cuts the dirty area at column 2. Its
  // source corners are the first three of the square.
  ASSERT_EQ(dest->BlitTriangle(tri, source.get(), square, &clip, nullptr), 1);
  EXPECT_EQ(dest->DirtyRect(), (RECT{0, 0, 2, 5}));

  const ImageRef source16 = MakeImage(16, 3, 3, Tell);
  // Quads and triangles refuse a source of another depth, a missing source and the rule mode,
  // whereas Blit widens 16-bit sources.
  EXPECT_EQ(dest->BlitQuad(placed, source16.get(), square, nullptr, nullptr), 0);
  EXPECT_EQ(dest->BlitTriangle(tri, nullptr, square, nullptr, nullptr), 0);
  BlitParams rule;
  rule.flags = BLEND_RULE;
  EXPECT_EQ(dest->BlitQuad(placed, source.get(), square, nullptr, &rule), 0);
}

INSTANTIATE_TEST_SUITE_P(PlainAndMmx, Images32, ::testing::Values(false, true),
                         PlainOrMmx);

}  // namespace
