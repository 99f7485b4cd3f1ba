/*
 * Pins down how layout attribute text becomes pieces and numbers. Splitting keeps empty pieces,
 * while number scanning writes into the caller's array and returns how many values it stored,
 * leaving the other slots alone. Callers can therefore load defaults first and scan over them, as
 * the album test does.
 */
#include "script/scr_gui/layout_text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "core/xml_parse.h"

namespace {

using Pieces = std::vector<std::string>;

// The count is the number of commas plus one, so an empty text still gives one empty piece.
TEST(SplitCommaList, CutsAtEveryComma) {
  const struct {
    const char* text;
    Pieces pieces;
  } cases[] = {
      {"A010000,A011000,A012000", {"A010000", "A011000", "A012000"}},
      {"A010000", {"A010000"}},
      {"", {""}},
      {"A,,B", {"A", "", "B"}},
      {",A,", {"", "A", ""}},
      {"\x82\x43,\x82\x43", {"\x82\x43", "\x82\x43"}},  // a comma is never a trail byte
  };
  for (const auto& c : cases) EXPECT_EQ(SplitCommaList(c.text), c.pieces) << '"' << c.text << '"';
}

// Scanning stops at the first mismatch. Blanks may precede a number but not a comma, so "1 ,2,3"
// stores just the 1. Values beyond the int range are clamped to its ends.
TEST(ScanIntList, StoresWhatScansAndKeepsTheRest) {
  const struct {
    const char* text;
    int stored;
    std::vector<int> values;  // starting from 7, 7, 7
  } cases[] = {
      {"1,2,3", 3, {1, 2, 3}},
      {" -4, +5,6trailing", 3, {-4, 5, 6}},
      {"1,2", 2, {1, 2, 7}},
      {"1 ,2,3", 1, {1, 7, 7}},
      {"x", 0, {7, 7, 7}},
      {"", 0, {7, 7, 7}},
      {"99999999999,-99999999999", 2, {INT_MAX, INT_MIN, 7}},
      {"-2147483648", 1, {INT_MIN, 7, 7}},
  };
  for (const auto& c : cases) {
    std::vector<int> values(3, 7);
    EXPECT_EQ(ScanIntList(c.text, values.data(), 3), c.stored) << c.text;
    EXPECT_EQ(values, c.values) << c.text;
  }
}

TEST(ScanLayoutInts, AlbumSizesKeepTheirDefaultsUnlessTheTextGivesNumbers) {
  const char kAlbum[] = R"(<cgalbum width="none" height="96" thumbsize="140" exit="700,550,80,30,0,600,80,600"/>)";
  const auto album = XmlParse(kAlbum, std::strlen(kAlbum), 1);
  ASSERT_TRUE(album);
  int width = 140, height = 105;
  EXPECT_EQ(ScanLayoutInts(*album, "width", &width, 1), 0);
  EXPECT_EQ(ScanLayoutInts(*album, "height", &height, 1), 1);
  EXPECT_EQ(width, 140);
  EXPECT_EQ(height, 96);
  int strip[2] = {0, 0};
  // One number for two slots: the return value is 1 and the second slot keeps its 0.
  EXPECT_EQ(ScanLayoutInts(*album, "thumbsize", strip, 2), 1);
  EXPECT_EQ(strip[1], 0);
  int button[8] = {};
  EXPECT_EQ(ScanLayoutInts(*album, "exit", button, 8), 8);
  EXPECT_EQ(button[7], 600);
  int absent = 5;
  // A missing attribute gives 0, just like one without a number.
  EXPECT_EQ(ScanLayoutInts(*album, "prev", &absent, 1), 0);
  EXPECT_EQ(absent, 5);
}

}  // namespace
