/*
 * Draws small quads and triangles into in-memory surfaces and compares the result pixel by pixel,
 * after checking the edge arithmetic on its own. A blit test wraps its PixelSurface buffers with
 * ViewOf, passes the views with destination and source vertices to the blitter, then reads the
 * destination back through At and compares the reported dirty rectangle. Gradient makes sources
 * that show which pixel was sampled, and CoverageCounter shows how often a pixel was drawn. The
 * tests that draw into 16-bit surfaces call InitBlendTables first.
 */
#include "graphics/shape_blit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "graphics/blend_tables16.h"
#include "graphics/scan_edge.h"
#include "tests/graphics/pixel_surface.h"

namespace {

constexpr uint32_t kCanary32 = 0xA5A5A5A5;

// The view points into the surface's own buffer, so the surface has to outlive it. For a bottom-up
// surface Origin is still the top row and the pitch is negative: 10 pixels of 32 bits give a
// stride of 13 pixels and a pitch of -52 bytes.
template <class Pixel>
PixelView ViewOf(PixelSurface<Pixel>& surface) {
  return {surface.Origin(), surface.Pitch(), surface.width(), surface.height(), 8 * static_cast<int>(sizeof(Pixel))};
}

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// A source whose every pixel tells where it came from: 0x00yyxx.
PixelSurface<uint32_t> Gradient(int width, int height) {
  PixelSurface<uint32_t> source(width, height, true, kCanary32);
  // Pixel (3, 2) holds 0x000203. The x part has eight bits, so values stay unique up to a width of
  // 256, and the top byte stays 0 for the sizes used here, which keeps samples distinct from
  // backgrounds such as 0xFF000000.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) source.At(x, y) = static_cast<uint32_t>(y << 8 | x);
  return source;
}

// BLEND_ADD at full level of a source of ones onto black: each pixel ends as the number of times drawn.
struct CoverageCounter {
  PixelSurface<uint32_t> dst;
  PixelSurface<uint32_t> ones;
  BlitParams add;

  // The source is larger than the destinations used here, so a test can pass the same vertices for
  // both sides and map one to one.
  CoverageCounter(int width, int height) : dst(width, height, true, kCanary32), ones(64, 64, false, kCanary32) {
    dst.FillWith([] { return 0u; });
    ones.FillWith([] { return 0x00010101u; });
    add.flags = BLEND_ADD;
    add.level = 256;
  }
  // Each draw adds one to all three colour bytes, so reading the lowest one is enough.
  int At(int x, int y) { return static_cast<int>(dst.At(x, y) & 0xFF); }
};

TEST(ScanEdge, SlopesAndColumns) {
  ScanEdge edge;
  edge.Set(0, 0, 3, 10);
  // The slope is 3 / 10 = 0.3 columns a row, so five rows down gives 1.5.
  EXPECT_EQ(edge.XAt(5), 1);  // 1.5 truncated
  edge.Set(0, 0, -3, 10);
  EXPECT_EQ(edge.XAt(5), -1);  // towards zero
  EXPECT_EQ(edge.flags, 0);
  edge.Set(4, 2, 4, 9);  // vertical: dy/dx keeps its old value, dx/dy is 0
  EXPECT_EQ(edge.flags, ScanEdge::kVertical);
  EXPECT_NE(edge.dyDx, 0.0);
  EXPECT_EQ(edge.XAt(7), 4);
  edge.Set(1, 3, 8, 3);
  EXPECT_TRUE(edge.IsHorizontal());
  edge.Reset();
  EXPECT_EQ(edge.dyDx, 0.0);
  EXPECT_EQ(edge.dxDy, 0.0);
  // The OR is 0 only if every one of these fields is 0.
  EXPECT_EQ(edge.flags | edge.x1 | edge.y1 | edge.x2 | edge.y2, 0);
  // One row covers 65535 columns here, and XAt is asked 65535 rows below the start. The result,
  // 4294803457, is past the signed 32-bit maximum, so the expectation is computed in int64_t as
  // well.
  edge.Set(-32768, -32768, 32767, -32767);  // steep enough to leave 32 bits
  EXPECT_EQ(edge.XAt(32767), -32768 + int64_t{65535} * 65535);
}

TEST(ShapeBlit, AxisAlignedQuadCopiesOneToOne) {
  constexpr int w = 7, h = 5;
  // Vertices name the corner pixels themselves, so the far corner is (6, 4) for a 7 × 5 picture,
  // while the dirty rectangle excludes its right and bottom edges and ends at (7, 5).
  const ShapeVertex v[4] = {{0, 0}, {w - 1, 0}, {w - 1, h - 1}, {0, h - 1}};
  // 32 bits
  PixelSurface<uint32_t> source = Gradient(w, h);
  PixelSurface<uint32_t> dst(w, h, false, kCanary32);
  dst.FillWith([] { return 0xFFFFFFFFu; });
  const PixelView sv = ViewOf(source);
  RECT dirty{};
  // Without a parameter block the blit is expected to be a plain copy.
  ASSERT_EQ(BlitQuadPixels(ViewOf(dst), v, &sv, v, nullptr, nullptr, nullptr, &dirty), 1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) EXPECT_EQ(dst.At(x, y), source.At(x, y)) << x << "," << y;
  EXPECT_TRUE(SameRect(dirty, {0, 0, w, h}));
  // 16 bits
  InitBlendTables();
  PixelSurface<uint16_t> source16(w, h, true, 0xA5A5), dst16(w, h, false, 0xA5A5);
  // The 35 pixels run from 0x8000 to 0x8022: all different, and all with the top bit set, which
  // the copy has to carry over.
  source16.FillWith([n = 0]() mutable { return static_cast<uint16_t>(0x8000 | n++); });
  dst16.FillWith([] { return uint16_t{0}; });
  const PixelView sv16 = ViewOf(source16);
  ASSERT_EQ(BlitQuadPixels(ViewOf(dst16), v, &sv16, v, nullptr, nullptr, nullptr, &dirty), 1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) EXPECT_EQ(dst16.At(x, y), source16.At(x, y)) << x << "," << y;
  EXPECT_TRUE(dst.FrameIntact() && dst16.FrameIntact());
}

TEST(ShapeBlit, TriangleNeverDrawsItsBottomScanline) {
  struct Case {
    const char* what;
    ShapeVertex v[3];
  } const cases[] = {
      {"one top vertex", {{0, 0}, {8, 8}, {0, 8}}},
      {"two top vertices: half one draws nothing", {{0, 0}, {8, 0}, {0, 8}}},
  };
  for (const Case& c : cases) {
    // every order of the vertices covers the same pixels
    int order[3] = {0, 1, 2};
    std::vector<int> first;
    do {
      // A fresh counter for each order, otherwise the counts would add up across permutations.
      CoverageCounter count(10, 10);
      const ShapeVertex dv[3] = {c.v[order[0]], c.v[order[1]], c.v[order[2]]};
      const PixelView ones = ViewOf(count.ones);
      RECT dirty{};
      ASSERT_EQ(BlitTrianglePixels(ViewOf(count.dst), dv, &ones, dv, nullptr, nullptr, &count.add, &dirty), 1);
      std::vector<int> covered;
      for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) covered.push_back(count.At(x, y));
      for (int x = 0; x < 10; ++x) EXPECT_EQ(count.At(x, 8), 0) << c.what;
      for (int y = 0; y < 8; ++y) EXPECT_EQ(count.At(0, y), 1) << c.what << " row " << y;
      // The dirty rectangle includes row 8 although nothing is drawn there.
      EXPECT_TRUE(SameRect(dirty, {0, 0, 9, 9})) << c.what;
      if (first.empty()) first = covered;
      // The array starts sorted, so next_permutation goes through all six orders before it ends
      // the loop; the coverage of the first is the reference for the others.
      EXPECT_EQ(covered, first) << c.what << " order " << order[0] << order[1] << order[2];
    } while (std::next_permutation(order, order + 3));
  }
}

// Additive blending makes repeated drawing visible, which a plain copy would hide. Unlike the
// triangle, the quad does draw its last scanline: the tip (5, 10) is expected once.
TEST(ShapeBlit, DiamondDrawsTheScanlineBetweenBandsThrice) {
  CoverageCounter count(12, 12);
  const ShapeVertex dv[4] = {{5, 0}, {10, 5}, {5, 10}, {0, 5}};
  const PixelView ones = ViewOf(count.ones);
  RECT dirty{};
  ASSERT_EQ(BlitQuadPixels(ViewOf(count.dst), dv, &ones, dv, nullptr, nullptr, &count.add, &dirty), 1);
  for (int y = 0; y <= 10; ++y) {
    // Half the width of the diamond on this row: row 3 gives 3, columns 2 to 8; row 8 gives 2,
    // columns 3 to 7.
    const int half = y <= 5 ? y : 10 - y;
    for (int x = 0; x < 12; ++x) {
      const bool inside = x >= 5 - half && x <= 5 + half;
      EXPECT_EQ(count.At(x, y), inside ? (y == 5 ? 3 : 1) : 0) << x << "," << y;
    }
  }
  EXPECT_TRUE(SameRect(dirty, {0, 0, 11, 11}));
}

TEST(ShapeBlit, ClippedSpansSampleWhereTheUnclippedOnesDo) {
  // a quad that doubles the source and mirrors it: every pixel shows which source pixel it sampled
  PixelSurface<uint32_t> source = Gradient(16, 16);
  const PixelView sv = ViewOf(source);
  const ShapeVertex dv[4] = {{2, 1}, {20, 3}, {18, 19}, {1, 17}};
  const ShapeVertex sourceV[4] = {{15, 0}, {0, 0}, {0, 15}, {15, 15}};
  PixelSurface<uint32_t> whole(24, 24, false, kCanary32), clipped(24, 24, true, kCanary32);
  whole.FillWith([] { return 0xFF000000u; });
  clipped.FillWith([] { return 0xFF000000u; });
  RECT dirty{};
  ASSERT_EQ(BlitQuadPixels(ViewOf(whole), dv, &sv, sourceV, nullptr, nullptr, nullptr, &dirty), 1);
  const RECT clip{9, 4, 15, 30};  // reaches below the destination
  ASSERT_EQ(BlitQuadPixels(ViewOf(clipped), dv, &sv, sourceV, nullptr, &clip, nullptr, &dirty), 1);
  // The quad spans rows 1 to 19, so its exclusive bottom is 20, which is above both the clip's 30
  // and the destination's 24. The other three sides come from the clip.
  EXPECT_TRUE(SameRect(dirty, {9, 4, 15, 20}));
  int drawn = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 24; ++x) {
      const bool inClip = x >= 9 && x < 15 && y >= 4;
      EXPECT_EQ(clipped.At(x, y), inClip ? whole.At(x, y) : 0xFF000000u) << x << "," << y;
      drawn += inClip && clipped.At(x, y) != 0xFF000000u;
    }
  }
  // Guards against a pass where both pictures are blank inside the clip. At most 6 columns × 16
  // rows = 96 pixels can be drawn there.
  EXPECT_GT(drawn, 50);
  EXPECT_TRUE(clipped.FrameIntact());
}

TEST(ShapeBlit, ThirtyTwoBitAlphaAtLevelZeroStillRunsTheRoutine) {
  PixelSurface<uint32_t> source(4, 4, false, kCanary32), dst(8, 8, false, kCanary32);
  source.FillWith([] { return 0x00FFFFFFu; });
  dst.FillWith([] { return 0x00123456u; });
  const ShapeVertex dv[3] = {{0, 0}, {7, 0}, {0, 7}}, sv[3] = {{0, 0}, {3, 0}, {0, 3}};
  BlitParams p;
  p.flags = BLEND_ALPHA | BLIT_FLAGSET;  // Ts 0 over Td 0 gives transparency 255
  p.level = 0;
  const PixelView view = ViewOf(source);
  RECT dirty{};
  ASSERT_EQ(BlitTrianglePixels(ViewOf(dst), dv, &view, sv, nullptr, nullptr, &p, &dirty), 1);
  // The colour is unchanged and only the top byte differs, which is what tells a routine that ran
  // from one skipped at level 0.
  EXPECT_EQ(dst.At(0, 0), 0xFF123456u);
  EXPECT_EQ(dst.At(7, 7), 0x00123456u);
}

// BLEND_RULE with BLIT_SRCTRANS and BLIT_RULEINVERT at level 32: the inversion bit is cleared before the
// routine reads the selection, so flagged source pixels are skipped, and the inverted rule 0 acts as 31,
// so level 32 copies (the plain rule 0 would keep the destination).
TEST(ShapeBlit, SixteenBitRuleQuadSkipsFlaggedPixelsUnderTheInvertedRule) {
  InitBlendTables();
  PixelSurface<uint16_t> source(4, 2, false, 0xA5A5), rule(4, 2, true, 0xA5A5), dst(4, 2, false, 0xA5A5);
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) {
      // The odd columns carry the top bit and are the flagged ones. The destination value differs
      // from both source values, so a skipped pixel can be told from a copied one.
      source.At(x, y) = x % 2 ? 0xFFFF : 0x7FFF;
      rule.At(x, y) = 0;
      dst.At(x, y) = 0x0421;
    }
  }
  const ShapeVertex v[4] = {{0, 0}, {3, 0}, {3, 1}, {0, 1}};
  BlitParams p;
  p.flags = BLEND_RULE | BLIT_SRCTRANS | BLIT_RULEINVERT;
  p.level = 32;
  const PixelView sv = ViewOf(source), rv = ViewOf(rule);
  RECT dirty{};
  ASSERT_EQ(BlitQuadPixels(ViewOf(dst), v, &sv, v, &rv, nullptr, &p, &dirty), 1);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.At(x, y), x % 2 ? 0x0421 : 0x7FFF) << x << "," << y;
  EXPECT_EQ(p.flags, BLEND_RULE | BLIT_SRCTRANS | BLIT_RULEINVERT);  // the caller's block is left alone
}

TEST(ShapeBlit, ShapesOnOneScanlineDrawNothingButAreDirty) {
  CoverageCounter count(10, 10);
  const PixelView ones = ViewOf(count.ones);
  // The quad's columns -3 to 8 are cut by the clip to 0 up to 5. The triangle call below takes the
  // first three vertices, whose leftmost column is 1, hence its different dirty rectangle.
  const ShapeVertex quad[4] = {{1, 4}, {8, 4}, {6, 4}, {-3, 4}};
  const RECT clip{0, 0, 5, 10};
  RECT dirty{};
  // A shape without height is not a failure: the answer is still 1.
  ASSERT_EQ(BlitQuadPixels(ViewOf(count.dst), quad, &ones, quad, nullptr, &clip, &count.add, &dirty), 1);
  EXPECT_TRUE(SameRect(dirty, {0, 4, 5, 5}));
  ASSERT_EQ(BlitTrianglePixels(ViewOf(count.dst), quad, &ones, quad, nullptr, &clip, &count.add, &dirty), 1);
  EXPECT_TRUE(SameRect(dirty, {1, 4, 5, 5}));
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_EQ(count.At(x, y), 0);
}

TEST(ShapeBlit, AnswersZeroAndDrawsNothingWhenItCannotDraw) {
  PixelSurface<uint32_t> source(4, 4, false, kCanary32), dst(4, 4, false, kCanary32);
  PixelSurface<uint16_t> source16(4, 4, false, 0xA5A5);
  source.FillWith([] { return 0x00FFFFFFu; });
  dst.FillWith([] { return 0u; });
  const ShapeVertex v[3] = {{0, 0}, {3, 0}, {0, 3}};
  const PixelView sv = ViewOf(source), sv16 = ViewOf(source16), dv = ViewOf(dst);
  // The rule cut case supplies a rule of the right depth, so it is the mode itself that is refused
  // and not a missing image.
  struct Case {
    const char* what;
    uint32_t flags;
    const PixelView* source;
    const PixelView* rule;
  } const cases[] = {
      {"no 32-bit rule cut", BLEND_RULECUT, &sv, &sv},
      {"no mode 14", 14, &sv, nullptr},
      {"no mode 15 of a variant", BLIT_FLAGSET | 15, &sv, nullptr},
      {"past the table", BLEND_COPY | 0x40, &sv, nullptr},
      {"rule mode without a rule", BLEND_RULE, &sv, nullptr},
      {"rule of another depth", BLEND_RULE, &sv, &sv16},
      {"source of another depth", BLEND_COPY, &sv16, nullptr},
      {"no source", BLEND_COPY, nullptr, nullptr},
  };
  for (const Case& c : cases) {
    BlitParams p;
    p.flags = c.flags;
    p.level = 256;
    // Preset to a recognisable value, because a refused call has to leave the caller's rectangle
    // as it was.
    RECT dirty{1, 2, 3, 4};
    EXPECT_EQ(BlitTrianglePixels(dv, v, c.source, v, c.rule, nullptr, &p, &dirty), 0) << c.what;
    EXPECT_EQ(BlitQuadPixels(dv, v, c.source, v, c.rule, nullptr, &p, &dirty), 0) << c.what;
    EXPECT_TRUE(SameRect(dirty, {1, 2, 3, 4})) << c.what;
  }
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) EXPECT_EQ(dst.At(x, y), 0u);
}

// Vertices far outside the destination and source vertices outside the source and rule images: only
// pixels of the images are read or written (the sanitizers watch the rest).
TEST(ShapeBlit, VerticesOutsideTheImagesTouchNothingOutside) {
  PixelSurface<uint32_t> source = Gradient(8, 8), rule(8, 8, false, kCanary32), dst(16, 16, true, kCanary32);
  rule.FillWith([] { return 0x000000FFu; });
  dst.FillWith([] { return 0xFF000000u; });
  const PixelView sv = ViewOf(source), rv = ViewOf(rule);
  // The coordinates reach both ends of the signed 16-bit range, so the distance between two
  // vertices can be 65535, which 16 bits cannot hold.
  const ShapeVertex far[4] = {{-30000, -20000}, {32767, -32768}, {30000, 32767}, {-32768, 25000}};
  const ShapeVertex covering[4] = {{-50, -50}, {60, -20}, {70, 80}, {-10, 40}};
  // Overlaps the 8 × 8 source and sticks out on every side, so one blit meets samples both inside
  // and outside the image.
  const ShapeVertex partly[4] = {{-4, -4}, {12, -2}, {12, 12}, {-2, 10}};
  const RECT wide{-100, -100, 1000, 1000};
  // The rule view is passed for the plain copy too, and the call is still expected to succeed.
  for (uint32_t flags : {BLEND_COPY, BLEND_RULE | BLIT_SRCTRANS}) {
    BlitParams p;
    p.flags = flags;
    p.level = 300;
    RECT dirty{};
    ASSERT_EQ(BlitQuadPixels(ViewOf(dst), far, &sv, covering, &rv, &wide, &p, &dirty), 1);
    EXPECT_TRUE(SameRect(dirty, {0, 0, 16, 16}));  // the clip is kept to the destination
    ASSERT_EQ(BlitTrianglePixels(ViewOf(dst), far, &sv, far, &rv, &wide, &p, &dirty), 1);
    ASSERT_EQ(BlitQuadPixels(ViewOf(dst), covering, &sv, far, &rv, nullptr, &p, &dirty), 1);
    ASSERT_EQ(BlitQuadPixels(ViewOf(dst), covering, &sv, partly, &rv, nullptr, &p, &dirty), 1);
    EXPECT_TRUE(dst.FrameIntact() && source.FrameIntact() && rule.FrameIntact());
  }
  int drawn = 0;
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) drawn += dst.At(x, y) != 0xFF000000u;
  // Without this the test would also pass if every sample were rejected and nothing drawn.
  EXPECT_GT(drawn, 0);  // the samples inside the source were drawn
}

}  // namespace
