/*
 * Checks how ExpandMessageText turns message text into a run of CharRecords closed by CHARREC_END,
 * with #1 and #2 replaced by the names held in g_SystemData. Those names are global, so a test
 * sets them before it expands and the fixture empties them afterwards. The run is read back
 * through Characters, and the returned pointer is checked to lie just past the terminator.
 */
#include "game/char_record.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "script/scr_gui/system_data.h"

namespace {

// The characters of a run up to its terminator.
std::vector<int> Characters(const CharRecord* records) {
  std::vector<int> out;
  // Only the terminator stops this loop, so the run must have been closed before it is read.
  for (; records->kind != CHARREC_END; ++records) {
    // EXPECT rather than ASSERT, since a fatal assertion cannot be used in a function that returns
    // a value.
    EXPECT_EQ(records->kind, CHARREC_CHAR);
    out.push_back(static_cast<int>(records->value));
  }
  return out;
}

class ExpandMessageTextTest : public ::testing::Test {
 protected:
  ~ExpandMessageTextTest() override {
    SetHeroName(g_SystemData.family_name, "");
    SetHeroName(g_SystemData.given_name, "");
  }

  std::unique_ptr<CharRecord[]> buffer = std::make_unique<CharRecord[]>(kCharRecordBufferSize);
};

TEST_F(ExpandMessageTextTest, NamesAndCharacters) {
  struct Case {
    const char* text;
    const char* family;
    const char* given;
    // One entry per record, not per byte: in "\x82#1" the # (0x23) is taken as the trail byte,
    // giving 0x8223, and the 1 stands alone.
    std::vector<int> expected;
    const char* what;
  } const cases[] = {
      {"a#1b", "Ko", "Ai", {'a', 'K', 'o', 'b'}, "#1 is the family name"},
      {"#2", "Ko", "Ai", {'A', 'i'}, "#2 the given name"},
      {"#1#2", "あ", "", {0x82A0}, "a double-byte name; an empty one adds nothing"},
      {"#3", "Ko", "Ai", {'#', '3'}, "# before any other byte stays"},
      {"x#", "Ko", "Ai", {'x', '#'}, "# at the very end stays"},
      {"##1", "Ko", "Ai", {'#', 'K', 'o'}, "the byte after a kept # is looked at again"},
      {"#1", "#1x", "", {'#', '1', 'x'}, "a name is not expanded again"},
      {"\x82#1", "Ko", "", {0x8223, '1'}, "# as a trail byte is no name"},
      {"あ\n", "", "", {0x82A0, '\n'}, "lead × 256 + trail; bytes below 0x80 as they are"},
      {"a\x82", "", "", {'a'}, "a lead byte before the end is dropped"},
      {"#1b", "K\x82", "", {'K', 'b'}, "as is one at the end of a name"},
      {"\xA0\xDF", "", "", {0xA0, 0xDF}, "half-width kana are single bytes"},
      {"", "Ko", "", {}, "nothing"},
  };
  for (const Case& c : cases) {
    SetHeroName(g_SystemData.family_name, c.family);
    SetHeroName(g_SystemData.given_name, c.given);
    const CharRecord* const end = ExpandMessageText(nullptr, buffer.get(), kCharRecordBufferSize, c.text);
    const std::vector<int> got = Characters(buffer.get());
    EXPECT_EQ(got, c.expected) << c.what;
    // The extra 1 is the terminator: "a#1b" with "Ko" gives 4 characters, so the end is buffer +
    // 5.
    EXPECT_EQ(end, buffer.get() + got.size() + 1) << c.what;
  }
}

// 1023 characters and the terminator fit; a longer text, or one that names make longer, is cut there.
TEST_F(ExpandMessageTextTest, CutsToTheBuffer) {
  // With 1000 letters in front, #1 would make 1063 characters, so the cut falls inside the name.
  SetHeroName(g_SystemData.family_name, std::string(63, 'n').c_str());
  struct Case {
    std::string text;
    size_t characters;
  } const cases[] = {
      {std::string(1023, 'a'), 1023},
      {std::string(1200, 'a'), 1023},
      {std::string(1000, 'a') + "#1", 1023},
      {std::string(1022, 'a') + "あ", 1023},
      {std::string(1023, 'a') + "あ", 1023},
  };
  // A double-byte character needs one record: after 1022 letters it still fits, after 1023 it is
  // dropped whole.
  for (const Case& c : cases) {
    const CharRecord* const end = ExpandMessageText(nullptr, buffer.get(), kCharRecordBufferSize, c.text.c_str());
    EXPECT_EQ(Characters(buffer.get()).size(), c.characters) << c.text.size();
    EXPECT_EQ(end, buffer.get() + c.characters + 1);
  }
  CharRecord one;
  EXPECT_EQ(ExpandMessageText(nullptr, &one, 1, "abc"), &one + 1);
  EXPECT_EQ(one.kind, CHARREC_END);
  EXPECT_EQ(ExpandMessageText(nullptr, &one, 0, "abc"), &one) << "no room even for the terminator";
}

// A record that owns data frees it when it is written over or freed (the leak check would see it).
TEST_F(ExpandMessageTextTest, OwnedDataIsFreedWithTheRecord) {
  buffer[0].Set(CHARREC_DATA, reinterpret_cast<intptr_t>(new char[32]));
  // "ab" fills records 0 to 2 only, so this one keeps its data until the fixture's buffer is
  // destroyed.
  buffer[5].Set(CHARREC_DATA, reinterpret_cast<intptr_t>(new char[32]));
  ExpandMessageText(nullptr, buffer.get(), kCharRecordBufferSize, "ab");
  EXPECT_EQ(Characters(buffer.get()), (std::vector<int>{'a', 'b'}));
  EXPECT_EQ(buffer[5].kind, CHARREC_DATA);
}

}  // namespace
