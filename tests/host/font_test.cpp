/*
 * Checks how a requested face name and height become a font, and what its metrics and grey glyph
 * bitmaps look like. Requests go through Fields, with face names in Shift-JIS, while the family
 * names that come back are UTF-8. Glyph calls follow a two-step pattern: a null buffer asks for
 * the size, then a second call fills a buffer of at least that size. The expected numbers depend
 * on the IPA fonts being installed.
 */
#include "host/font.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "host/encoding.h"
#include "host/font_face.h"

namespace {

// Builds a fixed-pitch request for a face and height. The copy stops one byte short of the array,
// so a long name is cut, and the final byte keeps the value LogFont was initialised with.
host::LogFont Fields(const char* face, int height) {
  host::LogFont font;
  font.height = height;
  font.pitchAndFamily = host::kFixedPitch;
  std::strncpy(font.faceName, face, sizeof font.faceName - 1);
  return font;
}

TEST(Font, ResolvesTheProgramFacesToTheIpaFonts) {
  struct Case {
    const char* face;
    const char* family;
  } const cases[] = {
      {"ＭＳ 明朝", u8"IPAMincho"},    // no such face here: the stand-in
      {"ＭＳ ゴシック", u8"IPAGothic"},
      {"IPAGothic", u8"IPAGothic"},     // an installed face by its family
      {"IPA明朝", u8"IPAMincho"},      // and by its Japanese name, as the font list spells it
      {"IPA Pゴシック", u8"IPAPGothic"},
  };
  for (const Case& c : cases) {
    const auto font = host::Font::Create(Fields(c.face, 16));
    ASSERT_NE(font, nullptr) << c.family;
    EXPECT_EQ(font->FamilyName(), c.family);
    EXPECT_FALSE(font->FilePath().empty());
  }
}

TEST(Font, AnUnknownFaceStillGetsAJapaneseFace) {
  const auto font = host::Font::Create(Fields("NoSuchFace", 16));
  ASSERT_NE(font, nullptr);
  // rfind with position 0 can match only at the start, so this is a "begins with" test: 0 when it
  // does, npos otherwise.
  EXPECT_EQ(font->FamilyName().rfind("IPA", 0), 0u) << font->FamilyName();
}

TEST(Font, RefusesHeightsOutOfRange) {
  // The smallest height accepted is 1, as the next check shows; a negative height is refused
  // rather than read as some other way of giving a size.
  for (int height : {0, -16, host::Font::kMaxHeight + 1}) EXPECT_EQ(host::Font::Create(Fields("ＭＳ 明朝", height)), nullptr) << height;
  EXPECT_NE(host::Font::Create(Fields("ＭＳ 明朝", 1)), nullptr);
}

TEST(Font, ReadsAFaceNameThatFillsAllItsBytes) {
  auto fields = std::make_unique<host::LogFont>(Fields("", 16));  // on the heap: a read past it shows
  // Leaves no terminating zero, so the reader has to stop at the size of the array. The name
  // matches no face, and the font still comes from the fallback for unknown faces.
  std::memset(fields->faceName, 'A', sizeof fields->faceName);
  EXPECT_NE(host::Font::Create(*fields), nullptr);
}

// The cell is ascender + descender of the face; the IPA faces have 1802 + 246 units of 2048.
TEST(Font, CellMetricsFollowTheHeight) {
  struct Case {
    int height, ascent;
  } const cases[] = {{16, 14}, {64, 56}, {24, 21}, {1, 1}};
  // The ascent is rounded to the nearest pixel: 16 x 1802 / 2048 = 14.08 gives 14, and height 1
  // gives 0.88, so 1, where truncation would give 0. The descent is the remainder, 16 - 14 = 2, so
  // the two always add up to the height asked for.
  for (const Case& c : cases) {
    const auto font = host::Font::Create(Fields("ＭＳ 明朝", c.height));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->Metrics().height, c.height);
    EXPECT_EQ(font->Metrics().ascent, c.ascent) << c.height;
    EXPECT_EQ(font->Metrics().descent, c.height - c.ascent);
    EXPECT_EQ(font->Description().height, c.height);
    EXPECT_STREQ(font->Description().faceName, "ＭＳ 明朝");
  }
}

TEST(Font, GreyGlyphsHave65LevelsInRowsOf4Bytes) {
  const auto font = host::Font::Create(Fields("ＭＳ ゴシック", 16));
  ASSERT_NE(font, nullptr);
  // Characters are code page 932 values: a two-byte character has its lead byte in the high half,
  // and a single-byte one is just its own value.
  for (unsigned character : {0x81A1u /* ■ */, 0x88A2u /* 亜 */, unsigned{'g'}, unsigned{'|'}}) {
    host::GlyphMetrics metrics;
    const int64_t size = font->GreyGlyph(character, &metrics, nullptr, 0);
    ASSERT_GT(size, 0) << character;
    // Rows are padded to a multiple of 4 bytes: a box 13 wide has a stride of 16, one 8 wide stays
    // at 8.
    const int stride = (metrics.blackBoxX + 3) & ~3;
    EXPECT_EQ(size, int64_t{stride} * metrics.blackBoxY);

    // The filler 0xEE is above the top level of 64, so a byte that was never written fails the
    // range check below. The 8 extra bytes show a write past the reported size.
    std::vector<uint8_t> bits(static_cast<size_t>(size) + 8, 0xEE);
    EXPECT_EQ(font->GreyGlyph(character, &metrics, bits.data(), bits.size()), size);
    EXPECT_TRUE(std::all_of(bits.begin(), bits.begin() + size, [](uint8_t v) { return v <= 64; }));
    EXPECT_EQ(bits[size], 0xEE);  // nothing past the size
    // Padding has to be written as zero; bytes left alone would still hold the filler.
    for (int row = 0; row < metrics.blackBoxY; ++row)
      for (int column = metrics.blackBoxX; column < stride; ++column) EXPECT_EQ(bits[row * stride + column], 0);
    // The black box is tight: its first and last rows and columns hold ink.
    const auto row_has_ink = [&](int row) {
      return std::any_of(&bits[row * stride], &bits[row * stride + metrics.blackBoxX], [](uint8_t v) { return v != 0; });
    };
    EXPECT_TRUE(row_has_ink(0) && row_has_ink(metrics.blackBoxY - 1)) << character;
    // A two-byte character advances by the full cell of 16, a single-byte one by half of it.
    EXPECT_EQ(metrics.cellIncX, character > 0xFF ? 16 : 8);
  }
}

TEST(Font, GreyGlyphShapes) {
  const auto font = host::Font::Create(Fields("ＭＳ ゴシック", 16));
  ASSERT_NE(font, nullptr);
  host::GlyphMetrics metrics;
  uint8_t bits[4096];
  // A filled square: solid in the middle, its box inside the cell above the baseline's descent.
  ASSERT_GT(font->GreyGlyph(0x81A1, &metrics, bits, sizeof bits), 0);
  const int stride = (metrics.blackBoxX + 3) & ~3;
  // 64 is full coverage. The index steps by the stride, not by the box width, to reach the middle
  // row.
  EXPECT_EQ(bits[(metrics.blackBoxY / 2) * stride + metrics.blackBoxX / 2], 64);
  EXPECT_GE(metrics.origin.x, 0);
  EXPECT_LE(metrics.origin.x + metrics.blackBoxX, 16);
  // origin.y is the height of the box's top above the baseline, counted upwards, so origin.y -
  // blackBoxY is its bottom edge. At height 16 the box has to lie between 14 and -2.
  EXPECT_LE(metrics.origin.y, font->Metrics().ascent);
  EXPECT_GE(metrics.origin.y - metrics.blackBoxY, -font->Metrics().descent);
  // "g" reaches below the baseline, "^" stays well above it.
  ASSERT_GT(font->GreyGlyph('g', &metrics, nullptr, 0), 0);
  EXPECT_LT(metrics.origin.y - metrics.blackBoxY, 0);
  ASSERT_GT(font->GreyGlyph('^', &metrics, nullptr, 0), 0);
  EXPECT_GT(metrics.origin.y - metrics.blackBoxY, 4);
}

TEST(Font, EmptyGlyphsAndSmallBuffers) {
  const auto font = host::Font::Create(Fields("ＭＳ 明朝", 16));
  ASSERT_NE(font, nullptr);
  struct Case {
    unsigned character;
    int advance;
  } const spaces[] = {{' ', 8}, {0x8140 /* ideographic space */, 16}};
  for (const Case& c : spaces) {
    host::GlyphMetrics metrics;
    // A value no blank glyph would have, to prove that the metrics are filled in even when there
    // is no bitmap and the call returns 0.
    metrics.blackBoxY = 99;
    uint8_t bits[16];
    EXPECT_EQ(font->GreyGlyph(c.character, &metrics, bits, sizeof bits), 0);
    EXPECT_EQ(metrics.blackBoxX, 0);
    EXPECT_EQ(metrics.blackBoxY, 0);
    EXPECT_EQ(metrics.cellIncX, c.advance);
  }
  host::GlyphMetrics metrics;
  const int64_t size = font->GreyGlyph(0x88A2, &metrics, nullptr, 0);
  // Above 1, so that the buffer one byte too small is not empty; a null buffer of size 0 would be
  // a size query instead of the -1 expected here.
  ASSERT_GT(size, 1);
  std::vector<uint8_t> small(static_cast<size_t>(size) - 1);
  EXPECT_EQ(font->GreyGlyph(0x88A2, &metrics, small.data(), small.size()), -1);
}

TEST(FontFaces, ListsTheJapaneseFacesWithTheirPitch) {
  const std::vector<host::FontFace> faces = host::ListFontFaces(host::kShiftJisCharset);
  const auto find = [&](const char* name) {
    return std::find_if(faces.begin(), faces.end(), [&](const host::FontFace& f) { return f.fullName == name; });
  };
  struct Case {
    const char* name;
    int pitch;
  } const cases[] = {
      {"IPA明朝", host::kFixedPitch},  // "dual" spacing in fontconfig
      {"IPAゴシック", host::kFixedPitch},
      {"IPA P明朝", host::kVariablePitch},
      {"IPA Pゴシック", host::kVariablePitch},
  };
  for (const Case& c : cases) {
    const auto face = find(c.name);
    ASSERT_NE(face, faces.end()) << host::Cp932ToUtf8(c.name);
    EXPECT_EQ(face->faceName, c.name);
    // The low two bits hold the pitch; the rest of the field is left out of the comparison.
    EXPECT_EQ(face->pitchAndFamily & 3, c.pitch);
    EXPECT_EQ(face->charSet, host::kShiftJisCharset);
    EXPECT_EQ(face->fontType, host::kTrueTypeFontType);
  }
  // Once per name, in order, though the faces are installed under two file names.
  EXPECT_EQ(std::adjacent_find(faces.begin(), faces.end(),
                               [](const host::FontFace& a, const host::FontFace& b) { return a.fullName >= b.fullName; }),
            faces.end());
  // Every face listed can be made.
  for (const host::FontFace& face : faces) {
    const auto font = host::Font::Create(Fields(face.fullName.c_str(), 16));
    EXPECT_NE(font, nullptr);
  }
}

}  // namespace
