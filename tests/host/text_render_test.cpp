#include "host/text_render.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "tests/graphics/pixel_surface.h"
#include "tests/support/reference_image.h"

namespace {

std::unique_ptr<host::Font> MakeFont(const char* face, int height) {
  host::LogFont fields;
  fields.height = height;
  fields.pitchAndFamily = host::kFixedPitch;
  std::strncpy(fields.faceName, face, sizeof fields.faceName - 1);
  return host::Font::Create(fields);
}

template <class Pixel>
host::PixelView ViewOf(PixelSurface<Pixel>& surface, int bitCount, const uint32_t* colours = nullptr, int count = 0) {
  return host::PixelView{reinterpret_cast<uint8_t*>(surface.Origin()), surface.Pitch(), surface.width(),
                         surface.height(), bitCount, colours, count};
}

bool Draw(const host::PixelView& view, host::Font& font, int x, int y, const std::string& text,
          const host::TextPaint& paint) {
  return host::RenderText(view, font, x, y, text.data(), text.size(), paint);
}

// The box of the pixels that differ from `background`.
template <class Pixel>
host::Rect InkBox(PixelSurface<Pixel>& surface, Pixel background) {
  host::Rect box{INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};
  for (int y = 0; y < surface.height(); ++y) {
    for (int x = 0; x < surface.width(); ++x) {
      if (surface.At(x, y) == background) continue;
      box = host::Rect{std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), std::max(box.bottom, y + 1)};
    }
  }
  return box;
}

class RenderText : public ::testing::Test {
 protected:
  void SetUp() override {
    font_ = MakeFont("ＭＳ ゴシック", 16);
    ASSERT_NE(font_, nullptr);
  }
  std::unique_ptr<host::Font> font_;
};

// A filled square "■" at (3, 2): its ink sits inside the cell (3, 2)-(19, 18) in the text colour, one value
// for every pixel, in each depth and row order; the rest keeps what it held.
TEST_F(RenderText, DrawsTheCellAtThePositionInEachDepth) {
  for (bool bottom_up : {false, true}) {
    PixelSurface<uint16_t> s16(24, 20, bottom_up, 0xEEEE);
    s16.FillWith([] { return uint16_t{0x8000}; });
    ASSERT_TRUE(Draw(ViewOf(s16, 16), *font_, 3, 2, "\x81\xA1", {host::MakeColourRef(0xFF, 0x80, 0x08)}));
    EXPECT_TRUE(s16.FrameIntact());
    const host::Rect box = InkBox<uint16_t>(s16, 0x8000);
    EXPECT_GE(box.left, 3);
    EXPECT_GE(box.top, 2);
    EXPECT_LE(box.right, 19);
    EXPECT_LE(box.bottom, 2 + font_->Metrics().ascent + 1);
    EXPECT_EQ(s16.At((box.left + box.right) / 2, (box.top + box.bottom) / 2), 0x7C00 | 0x0200 | 0x01);

    PixelSurface<uint32_t> s32(24, 20, bottom_up, 0xEEEEEEEE);
    s32.FillWith([] { return 0xFF000000u; });
    ASSERT_TRUE(Draw(ViewOf(s32, 32), *font_, 3, 2, "\x81\xA1", {host::MakeColourRef(0x11, 0x22, 0x33)}));
    EXPECT_TRUE(s32.FrameIntact());
    EXPECT_EQ(InkBox<uint32_t>(s32, 0xFF000000u).left, box.left);
    EXPECT_EQ(s32.At((box.left + box.right) / 2, (box.top + box.bottom) / 2), 0x00112233u);
  }
}

TEST_F(RenderText, OpaqueTextFillsTheCellsFirst) {
  uint32_t greys[256];
  for (uint32_t i = 0; i < 256; ++i) greys[i] = i * 0x010101;
  PixelSurface<uint8_t> surface(40, 20, true, 0xEE);
  surface.FillWith([] { return uint8_t{200}; });
  host::TextPaint paint{host::MakeColourRef(15, 15, 15), true, 0};
  ASSERT_TRUE(Draw(ViewOf(surface, 8, greys, 256), *font_, 1, 2, "A\x88\xA2", paint));  // "A亜": 8 + 16 wide
  EXPECT_TRUE(surface.FrameIntact());
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool in_cells = x >= 1 && x < 25 && y >= 2 && y < 18;
      const uint8_t v = surface.At(x, y);
      if (in_cells)
        EXPECT_TRUE(v == 0 || v == 15) << x << "," << y;  // bilevel glyphs on the background
      else
        EXPECT_EQ(v, 200) << x << "," << y;
    }
  }
}

// Text across every edge writes only inside the view; a lead byte that ends the text stands alone.
TEST_F(RenderText, ClipsAndStopsAtTheEnd) {
  PixelSurface<uint32_t> surface(10, 10, false, 0xEEEEEEEE);
  const host::PixelView view = ViewOf(surface, 32);
  for (int x : {-12, -3, 4, 9})
    for (int y : {-12, -3, 4, 9}) ASSERT_TRUE(Draw(view, *font_, x, y, "\x81\xA1W\x81\xA1", {0xFFFFFF}));
  EXPECT_TRUE(surface.FrameIntact());
  EXPECT_TRUE(Draw(view, *font_, INT32_MAX - 4, INT32_MIN + 2, "WW", {0xFFFFFF}));

  const auto lone = std::make_unique<char[]>(1);  // exactly one byte: a read past it shows
  lone[0] = '\x82';
  EXPECT_TRUE(host::RenderText(view, *font_, 0, 0, lone.get(), 1, {0xFFFFFF}));

  PixelSurface<uint32_t> other(10, 10, false, 0);
  EXPECT_FALSE(host::RenderText(ViewOf(other, 24), *font_, 0, 0, "A", 1, {0xFFFFFF}));
}

// A line of Japanese in both faces against the image made once from this code, so that a change in glyph
// placement, size or shape shows.
TEST(RenderTextReference, AJapaneseLine) {
  const auto mincho = MakeFont("ＭＳ 明朝", 16);
  const auto gothic = MakeFont("ＭＳ ゴシック", 12);
  ASSERT_NE(mincho, nullptr);
  ASSERT_NE(gothic, nullptr);
  uint32_t greys[256];
  for (uint32_t i = 0; i < 256; ++i) greys[i] = i * 0x010101;
  GreyImage image{196, 32, std::vector<uint8_t>(196 * 32)};
  const host::PixelView view{image.pixels.data(), 196, 196, 32, 8, greys, 256};
  ASSERT_TRUE(Draw(view, *mincho, 2, 1, "「吾輩は猫である。」Ag", {0xFFFFFF}));
  ASSERT_TRUE(Draw(view, *gothic, 2, 18, "名前はまだ無い。(Sorvind)", {0x808080}));
  EXPECT_TRUE(MatchesReferenceImage("host/data/japanese_line.pgm", image));
}

}  // namespace
