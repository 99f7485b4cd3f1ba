/*
 * Draws characters and short strings into small images and compares them with pictures the tests
 * build from glyph bitmaps or direct font calls. The text state selects the path: plain text
 * output without the anti-alias bit; with it the grey glyphs, or the glyph font when one is set.
 * Drawing moves the pen in that state, so loops over several cases set penX afresh. The last test
 * compares two whole lines with a stored image.
 */
#include <gtest/gtest.h>

#include <vector>

#include "graphics/draw_string.h"
#include "graphics/font.h"
#include "graphics/glyph_blend.h"
#include "graphics/image32.h"
#include "graphics/init_graphics.h"
#include "graphics/text_state.h"
#include "tests/graphics/image_pixels.h"
#include "tests/graphics/rect_compare.h"
#include "tests/graphics/text_fixture.h"
#include "tests/support/reference_image.h"

namespace {

std::vector<int> g_events;

// Notes the event alone; with a return of 0 the drawing is expected to go on.
int Record(TextState*, Image*, int event, int) {
  g_events.push_back(event);
  return 0;
}

class DrawChar : public ::testing::Test {
 protected:
  void SetUp() override {
    InitGraphics();
    font = MakeHostFont("ＭＳ ゴシック", 16);
    ASSERT_NE(font, nullptr);
    state.Init();
    // The state gets a plain pointer and the fixture keeps ownership. The font is declared before
    // the state, so it is destroyed after it.
    state.font = font.get();
    state.layout = RECT{0, 0, 64, 32};
    // The list is global and would otherwise carry events over from an earlier test.
    g_events.clear();
  }

  std::unique_ptr<host::Font> font;
  TextState state;
};

// Through text output: the body over the shadow, each in its colour, RGB555 at 16 bits.
TEST_F(DrawChar, TextOutPathDrawsShadowAndBody) {
  const ImageRef image = MakeImage(16, 40, 24);
  // Bit 15 alone is a transparent black, a value that neither text colour produces, so untouched
  // pixels can be told apart.
  Paint(*image, [](int, int) { return 0x8000u; });
  state.style = TEXT_SHADOW;
  state.mainColour = 0xFFFFFF;
  // Colours are given with red in the low byte, so this is red: 0x7C00 in RGB555.
  state.shadowColour = 0x0000FF;
  state.penX = 3;
  state.penY = 2;
  ASSERT_EQ(image->DrawChar(&state, 0x88A2), 1);

  const host::BilevelGlyph* glyph = font->Bilevel(0x88A2);
  ASSERT_NE(glyph, nullptr);
  const auto ink = [&](int x, int y) {  // the glyph drawn with its cell at (3, 2)
    // The glyph's top is measured up from the baseline, so its first row lies ascent - top below
    // the top of the cell.
    const int gx = x - 3 - glyph->left, gy = y - 2 - (font->Metrics().ascent - glyph->top);
    return gx >= 0 && gx < glyph->width && gy >= 0 && gy < glyph->rows && glyph->pixels[gy * glyph->width + gx];
  };
  int shadow = 0;
  for (int y = 0; y < 24; ++y) {
    for (int x = 0; x < 40; ++x) {
      // The shadow is the same glyph one pixel right and down. The body is tested first because it
      // covers the shadow where they overlap.
      const uint32_t expected = ink(x, y) ? 0x7FFF : ink(x - 1, y - 1) ? 0x7C00 : 0x8000;
      shadow += expected == 0x7C00;
      ASSERT_EQ(Get16(*image, x, y), expected) << x << "," << y;
    }
  }
  // Makes sure the comparison above met shadow pixels at all.
  EXPECT_GT(shadow, 10);
  // The 16 by 16 cell at (3, 2) ends at (19, 18); the shadow adds one pixel each way. The pen
  // moves by the cell alone, to 19.
  EXPECT_EQ(image->DirtyRect(), (RECT{3, 2, 20, 19}));
  EXPECT_EQ(state.penX, 19);
}

// The grey glyph centred in its cell (but for the ideographic comma and full stop and the voicing signs),
// on the baseline, weighed 4v + 28 below 57.
TEST_F(DrawChar, GreyGlyphPathLaysTheGlyphCentred) {
  struct Case {
    int character;
    bool centred;
  } const cases[] = {{0x88A2, true}, {'g', true}, {0x8142, false}, {0x814A, false}};
  for (const Case& c : cases) {
    const ImageRef image = MakeImage(32, 40, 24);
    // The background changes from pixel to pixel, so a blend that reads its old colour from the
    // wrong place shows. The top byte stays 0, which is opaque.
    Paint(*image, [](int x, int y) { return static_cast<uint32_t>(x * 5 | y << 10); });
    const ImageRef expected = MakeImage(32, 40, 24);
    Paint(*expected, [](int x, int y) { return static_cast<uint32_t>(x * 5 | y << 10); });
    state.style = TEXT_ANTIALIAS;
    state.mainColour = 0x2040F0;
    state.penX = 5;
    state.penY = 3;
    ASSERT_EQ(image->DrawChar(&state, c.character), 1);

    host::GlyphMetrics m;
    std::vector<uint8_t> bits(4096);
    const int64_t size = font->GreyGlyph(static_cast<unsigned>(c.character), &m, bits.data(), bits.size());
    ASSERT_GT(size, 0);
    // The returned size covers whole rows with their padding, so dividing by the number of rows
    // gives the stride, which may exceed the box width.
    const int stride = static_cast<int>(size / m.blackBoxY);
    const int cell = c.character > 0xFF ? 16 : 8;
    // A box 10 wide in a cell of 16 moves right by 3; the uncentred characters start at the cell's
    // left edge.
    const int dx = c.centred ? (cell - m.blackBoxX) / 2 : 0;
    const int left = 5 + dx, top = 3 + font->Metrics().ascent - m.origin.y;
    for (int row = 0; row < m.blackBoxY; ++row)
      for (int column = 0; column < m.blackBoxX; ++column)
        if (const int v = bits[row * stride + column])
          CoverPixel32(expected->PixelAddress(left + column, top + row), 0x2040F0, GreyGlyphWeight(v), false);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 40; ++x) ASSERT_EQ(Get32(*image, x, y), Get32(*expected, x, y)) << c.character << " at " << x << "," << y;
    // The dirty area is 16 wide even for 'g', whose cell is 8.
    EXPECT_EQ(image->DirtyRect(), (RECT{5, 3, 5 + 16, 3 + 16})) << c.character;
  }
}

// Nothing to draw: an empty glyph, or one larger than the image's glyph buffer. The pen still moves.
TEST_F(DrawChar, GreyGlyphPathSkipsWhatItCannotDraw) {
  const auto large = MakeHostFont("ＭＳ ゴシック", 100);
  host::GlyphMetrics m;
  // A null buffer asks for the size alone. The glyph has to exceed the buffer, or the third case
  // would not test the skip.
  ASSERT_GT(large->GreyGlyph(0x81A1, &m, nullptr, 0), Image32::kGlyphBufferSize);
  // The large font is 100 high, yet the pen is expected to move 16: the advance does not follow
  // the font that is drawn with.
  struct Case {
    host::Font* font;
    int character;
    int advance;
  } const cases[] = {{font.get(), ' ', 8}, {font.get(), 0x8140, 16}, {large.get(), 0x81A1, 16}};
  for (const Case& c : cases) {
    const ImageRef image = MakeImage(32, 100, 100);
    Paint(*image, [](int, int) { return 0x11223344u; });
    state.font = c.font;
    state.style = TEXT_ANTIALIAS;
    state.layout = RECT{0, 0, 100, 100};
    state.penX = 0;
    ASSERT_EQ(image->DrawChar(&state, c.character), 1);
    EXPECT_EQ(state.penX, c.advance);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) ASSERT_EQ(Get32(*image, x, y), 0x11223344u) << c.character;
  }
}

// With a glyph font the anti-aliased path is the font's own: its open record, or a session of mode 1.
TEST_F(DrawChar, GlyphFontPathDrawsThroughTheFont) {
  Font* glyphs = new Font;
  ASSERT_EQ(glyphs->SetFace("ＭＳ 明朝", 16), 1);
  // 0 stands for a state without a record, where the drawing opens its own session; with 2 the
  // test opens one and closes it after the character.
  for (int mode : {0 /* no record */, 2}) {
    const ImageRef image = MakeImage(32, 40, 24);
    Paint(*image, [](int, int) { return 0xFF000000u; });
    const ImageRef expected = MakeImage(32, 40, 24);
    Paint(*expected, [](int, int) { return 0xFF000000u; });
    state.style = TEXT_ANTIALIAS | TEXT_BOLD;
    state.glyphFont = glyphs;
    state.penX = 4;
    FontDrawRecord record;
    if (mode != 0) {
      glyphs->BeginDraw(&record, image.get(), mode);
      state.glyphRecord = &record;
    }
    ASSERT_EQ(image->DrawChar(&state, 0x88A2), 1);
    if (mode != 0) glyphs->EndDraw(&record);
    // The record lives for one pass of the loop, so the state must not keep its address.
    state.glyphRecord = nullptr;

    const int drawn_mode = mode == 0 ? 1 : mode;
    // Bold is the character drawn twice, the second time one pixel to the right; this also widens
    // the dirty area from 20 to 21.
    glyphs->DrawCharAt(expected.get(), 4, 0, 0x88A2, 0xFFFFFF, drawn_mode, nullptr);
    glyphs->DrawCharAt(expected.get(), 5, 0, 0x88A2, 0xFFFFFF, drawn_mode, nullptr);
    for (int y = 0; y < 24; ++y)
      for (int x = 0; x < 40; ++x) ASSERT_EQ(Get32(*image, x, y), Get32(*expected, x, y)) << mode << " at " << x << "," << y;
    EXPECT_EQ(image->DirtyRect(), (RECT{4, 0, 21, 16}));
    // The device context has been given back, whichever side opened the session.
    EXPECT_EQ(image->DcLockCount(), 0);
  }
  glyphs->Release();
}

TEST_F(DrawChar, Image32WithoutTheStyleBitUsesTextOutput) {
  const ImageRef image = MakeImage(32, 20, 20);
  Paint(*image, [](int, int) { return 0xFF000000u; });
  state.mainColour = 0x336699;
  ASSERT_EQ(image->DrawChar(&state, 0x81A1), 1);
  EXPECT_EQ(Get32(*image, 8, 8), 0x00996633u);  // B, G, R, 0: opaque
  // A corner outside the 16-pixel cell keeps its transparent background.
  EXPECT_EQ(Get32(*image, 19, 19), 0xFF000000u);
}

TEST_F(DrawChar, DrawStringTellsEachCharacterAndStopsAtALoneLeadByte) {
  const ImageRef image = MakeImage(16, 64, 32);
  state.callback = Record;
  state.notify = 1;
  // The literal is split because B is a hex digit and would otherwise be read as part of \xA2.
  ASSERT_EQ(DrawString(image.get(), &state, "A\x88\xA2" "B"), 1);
  // Three events for each of three characters: the double-byte one counts once.
  EXPECT_EQ(g_events, (std::vector<int>{0, 1, 5, 0, 1, 5, 0, 1, 5}));
  EXPECT_EQ(state.penX, 8 + 16 + 8);

  g_events.clear();
  // Without notify event 5 is not told, so 'A' gives 0 and 1; the lone lead byte gives none.
  state.notify = 0;
  const auto text = std::make_unique<char[]>(3);  // "A", a lead byte, the end: nothing read past it
  text[0] = 'A';
  text[1] = '\x88';
  text[2] = '\0';
  ASSERT_EQ(DrawString(image.get(), &state, text.get()), 1);
  EXPECT_EQ(g_events, (std::vector<int>{0, 1}));
}

// Two lines through DrawString: the glyph font with a shadow, and the grey glyphs with an outline, against
// the image made once from this code, so that a change in placement or weighting shows.
TEST(DrawStringReference, AntiAliasedJapaneseLines) {
  InitGraphics();
  const ImageRef image = MakeImage(32, 180, 44);
  Paint(*image, [](int, int) { return 0u; });
  Font* glyphs = new Font;
  ASSERT_EQ(glyphs->SetFace("ＭＳ 明朝", 16), 1);
  const auto gothic = MakeHostFont("ＭＳ ゴシック", 16);

  TextState state;
  state.Init();
  state.font = gothic.get();
  state.layout = RECT{3, 2, 177, 42};
  state.lineHeight = 20;
  state.style = TEXT_ANTIALIAS | TEXT_SHADOW;
  // Equal channels in the text colours let one byte per pixel stand for the picture later.
  state.shadowColour = 0x606060;
  state.glyphFont = glyphs;
  // The newline leaves the state at the start of the second line, where the next DrawString goes
  // on.
  ASSERT_EQ(DrawString(image.get(), &state, "吾輩は猫である。Ag\n"), 1);
  // With no glyph font set, the same style bit now leads to the grey glyphs of the host font.
  state.glyphFont = nullptr;
  state.style = TEXT_ANTIALIAS | TEXT_OUTLINE;
  state.outlineColour = 0x404040;
  ASSERT_EQ(DrawString(image.get(), &state, "名前はまだ無い。(Sv)"), 1);
  glyphs->Release();

  GreyImage grey{180, 44, std::vector<uint8_t>(180 * 44)};
  for (int y = 0; y < 44; ++y) {
    for (int x = 0; x < 180; ++x) {
      const uint32_t v = Get32(*image, x, y);
      ASSERT_EQ(v & 0xFF, (v >> 8) & 0xFF) << x << "," << y;  // grey text: the channels agree
      ASSERT_EQ(v & 0xFF, (v >> 16) & 0xFF) << x << "," << y;
      ASSERT_EQ(v >> 24, 0u) << x << "," << y;  // on opaque pixels the glyphs stay opaque
      // The checks above have shown the three channels equal, so the low byte carries the whole
      // colour.
      grey.pixels[y * 180 + x] = static_cast<uint8_t>(v);
    }
  }
  EXPECT_TRUE(MatchesReferenceImage("graphics/data/antialiased_lines.pgm", grey));
}

}  // namespace
