#include "graphics/font.h"

#include <gtest/gtest.h>

#include <cstring>

#include "graphics/dib_image.h"
#include "graphics/init_graphics.h"
#include "host/device_context.h"
#include "tests/graphics/image_pixels.h"
#include "tests/graphics/rect_compare.h"
#include "tests/graphics/text_fixture.h"

namespace {

// Fonts delete themselves with their last reference.
struct FontReleaser {
  void operator()(Font* font) const { font->Release(); }
};
using FontRef = std::unique_ptr<Font, FontReleaser>;

FontRef MakeFont(const char* face, int height) {
  FontRef font(new Font);
  EXPECT_EQ(font->SetFace(face, height), 1);
  return font;
}

constexpr int kSquare = 0x81A1;  // "■": every pixel of its inside fully covered

class GlyphFont : public ::testing::Test {
 protected:
  void SetUp() override { InitGraphics(); }
};

TEST_F(GlyphFont, StartsWithTheDefaultFields) {
  const FontRef font(new Font);
  const host::LogFont& f = font->LogFont();
  EXPECT_EQ(f.height, 16);
  EXPECT_EQ(f.width, 0);
  EXPECT_EQ(f.weight, 400);
  EXPECT_EQ(f.italic | f.underline | f.strikeOut, 0);
  EXPECT_EQ(f.charSet, 1);
  EXPECT_EQ(f.pitchAndFamily, 1);
  EXPECT_STREQ(f.faceName, "ＭＳ 明朝");
  EXPECT_EQ(font->NormalFont(), nullptr);
  EXPECT_EQ(font->FourTimesFont(), nullptr);
  EXPECT_EQ(font->RefCount(), 1);
}

TEST_F(GlyphFont, SetFaceMakesBothSizes) {
  const FontRef font = MakeFont("ＭＳ ゴシック", 20);
  ASSERT_NE(font->NormalFont(), nullptr);
  ASSERT_NE(font->FourTimesFont(), nullptr);
  EXPECT_EQ(font->NormalFont()->Metrics().height, 20);
  EXPECT_EQ(font->FourTimesFont()->Metrics().height, 80);
  EXPECT_EQ(font->NormalFont()->FamilyName(), u8"IPAGothic");
  EXPECT_EQ(font->LogFont().height, 20);
  EXPECT_STREQ(font->LogFont().faceName, "ＭＳ ゴシック");

  // Again with another face and size: the old fonts give way.
  ASSERT_EQ(font->SetFace("ＭＳ 明朝", 12), 1);
  EXPECT_EQ(font->NormalFont()->FamilyName(), u8"IPAMincho");
  EXPECT_EQ(font->FourTimesFont()->Metrics().height, 48);
}

TEST_F(GlyphFont, RefusesHeightsOfZeroAndBelow) {
  const FontRef font = MakeFont("ＭＳ ゴシック", 16);
  host::Font* const before = font->NormalFont();
  for (int height : {0, -1, -16}) {
    EXPECT_EQ(font->SetFace("ＭＳ 明朝", height), 0) << height;
    EXPECT_EQ(font->NormalFont(), before);
    EXPECT_EQ(font->LogFont().height, 16);
    EXPECT_STREQ(font->LogFont().faceName, "ＭＳ ゴシック");
  }
}

// 16 double-byte characters are 32 bytes; the name keeps 15 of them (30 bytes) rather than half of the 16th.
TEST_F(GlyphFont, CutsALongFaceNameOnACharacterBoundary) {
  const std::string sixteen = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰ";
  ASSERT_EQ(sixteen.size(), 32u);
  const FontRef font = MakeFont(sixteen.c_str(), 16);
  EXPECT_EQ(std::string(font->LogFont().faceName), sixteen.substr(0, 30));
  const FontRef ascii = MakeFont("abcdefghijklmnopqrstuvwxyz0123456789", 16);
  EXPECT_EQ(std::string(ascii->LogFont().faceName), "abcdefghijklmnopqrstuvwxyz01234");
}

TEST_F(GlyphFont, ReferencesCount) {
  Font* font = new Font;
  font->AddRef();
  EXPECT_EQ(font->Release(), 1);
  EXPECT_EQ(font->RefCount(), 1);
  EXPECT_EQ(font->Release(), 0);  // deleted: the sanitizer sees no leak
}

// The cell of (x, y): h square for a double-byte character, h/2 wide for a byte, clipped to the image.
TEST_F(GlyphFont, DrawsIntoTheClippedCell) {
  const FontRef font = MakeFont("ＭＳ ゴシック", 16);
  const ImageRef image = MakeImage(32, 40, 30);
  struct Case {
    int x, y, character;
    RECT out;
  } const cases[] = {
      {2, 3, kSquare, {2, 3, 18, 19}},
      {2, 3, 'A', {2, 3, 10, 19}},
      {-4, 20, kSquare, {0, 20, 12, 30}},
      {38, -10, 'A', {38, 0, 40, 6}},
      {40, 0, kSquare, {0, 0, 0, 0}},  // outside: nothing
      {-16, 0, kSquare, {0, 0, 0, 0}},
  };
  for (int mode : {1, 2}) {
    for (const Case& c : cases) {
      RECT out{1, 1, 1, 1};
      font->DrawCharAt(image.get(), c.x, c.y, c.character, 0xFFFFFF, mode, &out);
      EXPECT_EQ(out, c.out) << "mode " << mode << " at " << c.x << "," << c.y;
    }
  }
  EXPECT_EQ(image->DcLockCount(), 0);
}

// Inside "■" the coverage is 240 (16 × 15): mode 2 keeps 15/255 of the old colour, mode 1 over a transparent
// pixel takes the text colour whole.
TEST_F(GlyphFont, FullCoverageInBothModes) {
  const FontRef font = MakeFont("ＭＳ ゴシック", 16);
  const ImageRef image = MakeImage(32, 16, 16);
  struct Case {
    int mode;
    uint32_t before, after;
  } const cases[] = {
      {2, 0x00FF0064 /* opaque: R 255, G 0, B 100 */, 0x000F0005},
      {1, 0xFF000000 /* transparent black */, 0x0F204060},
      {1, 0x00FF0064, 0x002D3C60},  // opaque: weighed as in mode 2, in the text colour
  };
  for (const Case& c : cases) {
    Paint(*image, [&](int, int) { return c.before; });
    const uint32_t colour = c.mode == 2 ? 0x000000 : 0x604020;  // COLORREF: R 0x20, G 0x40, B 0x60
    font->DrawCharAt(image.get(), 0, 0, kSquare, colour, c.mode, nullptr);
    EXPECT_EQ(Get32(*image, 8, 8), c.after) << "mode " << c.mode;
  }
}

// Every pixel against the coverage counted from the four-times font's own bilevel glyph.
TEST_F(GlyphFont, CoverageFollowsTheFourTimesGlyph) {
  const FontRef font = MakeFont("ＭＳ 明朝", 16);
  const ImageRef image = MakeImage(32, 24, 20);
  Paint(*image, [](int, int) { return 0u; });  // opaque black
  const int x = 3, y = 2, character = 0x88A2;  // "亜"
  font->DrawCharAt(image.get(), x, y, character, 0xFFFFFF, 2, nullptr);

  const host::BilevelGlyph* glyph = font->FourTimesFont()->Bilevel(character);
  ASSERT_NE(glyph, nullptr);
  const int baseline = font->FourTimesFont()->Metrics().ascent;
  const auto ink = [&](int cx, int cy) {  // the canvas pixel (cx, cy) of the four-times rendering
    const int gx = cx - glyph->left, gy = cy - (baseline - glyph->top);
    return gx >= 0 && gx < glyph->width && gy >= 0 && gy < glyph->rows && glyph->pixels[gy * glyph->width + gx] != 0;
  };
  int covered = 0;
  for (int py = 0; py < 20; ++py) {
    for (int px = 0; px < 24; ++px) {
      int b = 0;
      if (px >= x && px < x + 16 && py >= y && py < y + 16)
        for (int i = 0; i < 16; ++i) b += ink(4 * (px - x) + i % 4, 4 * (py - y) + i / 4) ? 15 : 0;
      const uint32_t v = static_cast<uint32_t>(b);  // white over black: each channel b
      covered += b != 0;
      ASSERT_EQ(Get32(*image, px, py), v << 16 | v << 8 | v) << px << "," << py;
    }
  }
  EXPECT_GT(covered, 60);
}

// Mode 0 is the target's own text output in the normal font, at the clipped cell's corner.
TEST_F(GlyphFont, ModeZeroDrawsPlainText) {
  const FontRef font = MakeFont("ＭＳ ゴシック", 16);
  const ImageRef image = MakeImage(16, 20, 20);
  Paint(*image, [](int, int) { return 0x8000u; });
  RECT out;
  font->DrawCharAt(image.get(), 2, 2, kSquare, 0x0000FF /* red */, 0, &out);
  EXPECT_EQ(out, (RECT{2, 2, 18, 18}));
  EXPECT_EQ(Get16(*image, 10, 10), 0x7C00u);
  EXPECT_EQ(Get16(*image, 1, 1), 0x8000u);
  EXPECT_EQ(image->DcLockCount(), 0);
}

TEST_F(GlyphFont, AntiAliasedModesLeave16BitImagesAlone) {
  const FontRef font = MakeFont("ＭＳ ゴシック", 16);
  const ImageRef image = MakeImage(16, 20, 20);
  Paint(*image, [](int, int) { return 0x1234u; });
  for (int mode : {1, 2}) {
    RECT out;
    font->DrawCharAt(image.get(), 0, 0, kSquare, 0xFFFFFF, mode, &out);
    EXPECT_TRUE(IsRectEmpty(out));
  }
  EXPECT_EQ(Get16(*image, 8, 8), 0x1234u);
}

// An open record serves many characters; EndDraw gives back what BeginDraw took.
TEST_F(GlyphFont, BeginAndEndDrawBracketTheDc) {
  const FontRef font = MakeFont("ＭＳ ゴシック", 16);
  const ImageRef image = MakeImage(32, 40, 20);
  const auto sentinel = MakeHostFont("ＭＳ 明朝", 10);
  host::DeviceContext* dc = image->GetDC();
  dc->SelectFont(sentinel.get());
  FontDrawRecord record;
  font->BeginDraw(&record, image.get(), 0);
  EXPECT_EQ(record.dc, dc);
  EXPECT_EQ(dc->SelectedFont(), font->NormalFont());
  font->EndDraw(&record);
  EXPECT_EQ(dc->SelectedFont(), sentinel.get());
  EXPECT_EQ(image->ReleaseDC(), 0);

  font->BeginDraw(&record, image.get(), 1);
  RECT a, b;
  font->DrawChar(&record, 0, 0, kSquare, 0xFFFFFF, &a);
  font->DrawChar(&record, 16, 0, kSquare, 0xFFFFFF, &b);
  font->EndDraw(&record);
  EXPECT_EQ(a, (RECT{0, 0, 16, 16}));
  EXPECT_EQ(b, (RECT{16, 0, 32, 16}));
  EXPECT_EQ(Get32(*image, 24, 8) & 0xFFFFFF, 0xF0F0F0u);
  EXPECT_EQ(image->DcLockCount(), 0);

  // A font without a face draws nothing.
  const FontRef bare(new Font);
  RECT out{1, 1, 2, 2};
  bare->DrawCharAt(image.get(), 0, 0, kSquare, 0, 1, &out);
  EXPECT_TRUE(IsRectEmpty(out));
}

}  // namespace
