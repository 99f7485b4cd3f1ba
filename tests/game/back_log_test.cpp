/*
 * Tests the backlog's data side without showing a screen: the global list that keeps the latest 60
 * texts, the cutting of texts into lines with icons for voiced entries, and the pairing of voice
 * letters with face numbers. The list test clears g_BackLog before and after itself because the
 * list outlives a test. The layout tests pass in entry lists of their own, and the face test reads
 * its pairs from a layout it supplies.
 */
#include "script/scr_gui/back_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "script/scr_gui/back_log_faces.h"
#include "script/scr_gui/back_log_layout.h"
#include "tests/game/layout_fixture.h"

namespace {

std::string Repeat(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

std::vector<int> Corners(const RECT& rect) { return {rect.left, rect.top, rect.right, rect.bottom}; }

// Keeps just the lines of the layout, copied into a vector so that they compare directly with a
// case's literals; the icons have their own test.
std::vector<std::string> Lines(const std::list<BackLogEntry>& entries) {
  const BackLogLayout layout = LayOutBackLog(entries);
  return std::vector<std::string>(layout.lines.begin(), layout.lines.end());
}

TEST(BackLog, TheSixtyFirstTextRemovesTheOldest) {
  ClearBackLog();
  // Odd numbers get a voice and even ones none, so a voice that came apart from its text would
  // show: after 61 texts the front is the voiceless "text 2" and the back is "text 61" with "V61".
  for (int i = 1; i <= 61; ++i) AppendBackLog("text " + std::to_string(i), i % 2 ? "V" + std::to_string(i) : "");
  ASSERT_EQ(g_BackLog.size(), 60u);
  EXPECT_EQ(g_BackLog.front().text, "text 2");
  EXPECT_EQ(g_BackLog.front().voice, "");
  EXPECT_EQ(g_BackLog.back().text, "text 61");
  EXPECT_EQ(g_BackLog.back().voice, "V61");
  ClearBackLog();
  EXPECT_TRUE(g_BackLog.empty());
}

TEST(BackLogLayout, TextsAreCutInto46ByteLinesWithoutSplittingACharacterEachFollowedByABlankLine) {
  using Strings = std::vector<std::string>;
  const struct {
    const char* what;
    std::string text;
    Strings lines;
  } cases[] = {
      {"47 double-byte characters", Repeat("あ", 47), {Repeat("あ", 23), Repeat("あ", 23), "あ", ""}},
      {"one byte, then double-byte characters", "a" + Repeat("あ", 23), {"a" + Repeat("あ", 22), "あ", ""}},
      {"exactly 46 bytes", Repeat("x", 46), {Repeat("x", 46), ""}},
      {"47 bytes", Repeat("x", 47), {Repeat("x", 46), "x", ""}},
      {"a line feed ends a line", "【名】\n台詞", {"【名】", "台詞", ""}},
      {"a final line feed gives an empty line", "終わり\n", {"終わり", "", ""}},
      {"46 bytes and their line feed", Repeat("x", 46) + "\ny", {Repeat("x", 46), "y", ""}},
      {"an empty text", "", {"", ""}},
  };
  // The limit counts bytes, not characters. With one single byte in front, 22 double-byte
  // characters reach byte 45 and the next would end at 47, so it moves down whole.
  for (const auto& c : cases) EXPECT_EQ(Lines({BackLogEntry{c.text, ""}}), c.lines) << c.what;
  EXPECT_TRUE(Lines({}).empty());
}

TEST(BackLogLayout, AnEntryWithAVoiceHasAnIconBesideItsFirstLine) {
  const std::list<BackLogEntry> entries = {
      {"一行", "A001"}, {Repeat("x", 50), ""}, {"声", "B002"}};
  const BackLogLayout layout = LayOutBackLog(entries);
  ASSERT_EQ(layout.lines.size(), 7u);
  ASSERT_EQ(layout.icons.size(), 2u);
  EXPECT_EQ(Corners(layout.icons[0].rect), (std::vector<int>{24, 0, 72, 48}));
  EXPECT_EQ(layout.icons[0].voice, "A001");
  EXPECT_EQ(Corners(layout.icons[1].rect), (std::vector<int>{24, 5 * 24, 72, 5 * 24 + 48})) << "after 2 + 3 lines";
  EXPECT_EQ(layout.icons[1].voice, "B002");
}

TEST(BackLogFaces, PairTheFirstLetterOfChrWithTheIconNumber) {
  const LayoutFixture layout(u8R"(<config><system><backlog>
    <face chr=" a and more" number="2"/>
    <face chr="B" number="0"/>
    <face chr="A" number="5"/>
    <face chr="" number="1"/>
    <face chr="C" number="x"/>
    <face number="3"/>
  </backlog></system></config>)");
  const std::vector<BackLogFace> faces = ReadBackLogFaces();
  ASSERT_EQ(faces.size(), 3u);
  // " a and more" answers for "A012", so leading space and case don't count, and its 2 wins over
  // the later 5.
  EXPECT_EQ(FindBackLogFace(faces, "A012"), 2) << "the first pair of the letter";
  EXPECT_EQ(FindBackLogFace(faces, "B7"), 0);
  EXPECT_EQ(FindBackLogFace(faces, "C1"), -1);
  EXPECT_EQ(FindBackLogFace(faces, ""), -1);
}

}  // namespace
