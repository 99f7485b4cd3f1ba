/*
 * Feeds small config.xml texts to ReadSystemConfig and checks the globals it fills: hero names,
 * title menu place, ending credit, music names and the two position lists. LayoutFixture supplies
 * the text, the read is called, and the globals are compared. Single values keep what they held
 * when the file has nothing usable for them, while the position lists are rebuilt by each
 * successful read, and much of the suite turns on that difference.
 */
#include "script/scr_gui/system_config.h"

#include <gtest/gtest.h>

#include <string>

#include "core/archive_folder.h"
#include "core/exception_handle.h"
#include "game/archives.h"
#include "script/scr_gui/system_data.h"
#include "tests/game/layout_fixture.h"

namespace {

class SystemConfig : public ::testing::Test {
 protected:
  // Reading leaves values without an entry alone, so anything left from an earlier test would look
  // like a result. Each test therefore starts from cleared globals.
  SystemConfig() {
    g_SystemData = SystemData();
    g_TitleMenuX = g_TitleMenuY = g_EndingCredits = 0;
    g_TitleBgm.clear();
    g_CgModeBgm.clear();
    g_ChrPositions.clear();
    g_ChlPositions.clear();
  }
};

// Holds the special cases on purpose: two title entries, a mode that no checked value takes up,
// "*" at the head of one list and at the end of the other, names in lower case and of several
// letters, and an element outside the system section.
const char kConfig[] = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<config>
  <system>
    <name first="山田" last="太郎"/>
    <title menu="552,272"/>
    <ending credit="12"/>
    <bgm mode="title" name="BGM01"/>
    <bgm mode="cgmode" name="BGM20"/>
    <bgm mode="ending" name="BGM99"/>
    <bgm mode="title" name="BGM02"/>
    <chr>
      <pos name="*" x="200"/>
      <pos name="A" x="100"/>
    </chr>
    <chl>
      <pos name="a" x="-40"/>
      <pos name="Bob" x="+60"/>
      <pos name="*" x="300"/>
    </chl>
  </system>
  <cgalbum width="140"/>
</config>
)";

TEST_F(SystemConfig, ReadsTheSystemSection) {
  const LayoutFixture layout(kConfig);
  ReadSystemConfig();
  EXPECT_STREQ(g_SystemData.family_name, "山田");
  EXPECT_STREQ(g_SystemData.given_name, "太郎");
  EXPECT_EQ(g_TitleMenuX, 552);
  EXPECT_EQ(g_TitleMenuY, 272);
  EXPECT_EQ(g_EndingCredits, 12);
  EXPECT_EQ(g_TitleBgm, "BGM02");  // the later title music wins
  EXPECT_EQ(g_CgModeBgm, "BGM20");
  ASSERT_EQ(g_ChrPositions.size(), 2u);
  EXPECT_EQ(g_ChrPositions[0].letter, '*');
  // The letter is stored in upper case, "a" as 'A', and of a longer name just the first byte
  // counts, "Bob" as 'B'. The order of the file is kept.
  EXPECT_EQ(g_ChlPositions[0].letter, 'A');
  EXPECT_EQ(g_ChlPositions[1].letter, 'B');
  EXPECT_EQ(g_ChlPositions[1].x, 60);
}

// The search runs in list order and stops at the first match, so the place of "*" decides: at the
// head it hides the entry for A and gives 200 instead of 100, at the end it serves as the
// fallback.
TEST_F(SystemConfig, CharacterPicturesTakeTheFirstMatchingPosition) {
  const LayoutFixture layout(kConfig);
  ReadSystemConfig();
  const struct {
    const std::vector<CharPosition>& list;
    char letter;
    int x;
    const char* why;
  } cases[] = {
      {g_ChrPositions, 'A', 200, "\"*\" first catches every letter"},
      {g_ChrPositions, 'z', 200, "\"*\" first catches every letter"},
      {g_ChlPositions, 'A', -40, "\"a\" matches A"},
      {g_ChlPositions, 'a', -40, "\"a\" matches a"},
      {g_ChlPositions, 'b', 60, "the first byte of the name is the letter"},
      {g_ChlPositions, 'C', 300, "\"*\" last serves letters not listed"},
  };
  for (const auto& c : cases) EXPECT_EQ(FindCharPositionX(c.list, c.letter), c.x) << c.letter << ": " << c.why;
  // Without a match and without "*" the answer is 0.
  EXPECT_EQ(FindCharPositionX({{'A', 5}}, 'B'), 0);
}

TEST_F(SystemConfig, MissingOrUnreadableValuesKeepWhatTheyHeld) {
  g_TitleMenuX = 10;
  g_TitleMenuY = 20;
  g_EndingCredits = 3;
  g_TitleBgm = "KEEP";
  SetHeroName(g_SystemData.given_name, "元");
  g_ChlPositions = {{'Q', 9}};
  const std::string long_name = std::string(62, 'N') + "名";  // the double-byte character would pass 63 bytes
  const LayoutFixture layout("<config><system><name first=\"" + long_name +
                             "\"/><title menu=\"99,x\"/><ending credit=\"many\"/>"
                             "<bgm name=\"NOMODE\"/><bgm mode=\"title\"/>"
                             "<chr><pos name=\"K\"/><pos x=\"4\"/><pos name=\"L\" x=\"?\"/></chr>"
                             "</system></config>");
  ReadSystemConfig();
  // 62 bytes, not 63: the character that does not fit is dropped whole instead of being split.
  EXPECT_EQ(std::string(g_SystemData.family_name), std::string(62, 'N'));
  EXPECT_STREQ(g_SystemData.given_name, "元");
  EXPECT_EQ(g_TitleMenuX, 99);  // "%d,%d" stores what it scans
  EXPECT_EQ(g_TitleMenuY, 20);
  EXPECT_EQ(g_EndingCredits, 3);
  EXPECT_EQ(g_TitleBgm, "KEEP");
  ASSERT_EQ(g_ChrPositions.size(), 1u);  // entries without a name or an x are left out
  EXPECT_EQ(g_ChrPositions[0].letter, 'L');
  // An x that is present but not a number counts as 0; an entry is left out only when the
  // attribute itself is missing.
  EXPECT_EQ(g_ChrPositions[0].x, 0);
  EXPECT_TRUE(g_ChlPositions.empty());  // emptied before it is filled

  const LayoutFixture no_system("<config><cgalbum/></config>");
  // Shows that the lists are emptied even without a system section, while the menu place from the
  // read before stays.
  g_ChrPositions = {{'Q', 9}};
  ReadSystemConfig();
  EXPECT_TRUE(g_ChrPositions.empty());
  EXPECT_EQ(g_TitleMenuX, 99);
}

TEST_F(SystemConfig, AMissingOrBrokenFileEndsStartUp) {
  TempDir empty;
  Archive* folder = CreateFolderArchive(empty.Path().c_str());
  g_ScriptArchive = folder;
  try {
    ReadSystemConfig();
    ADD_FAILURE() << "read a missing config.xml";
  } catch (const ExceptionHandle& error) {
    EXPECT_STREQ(error.message, "File not found 'config.xml'.");
  }
  // Cleared before the release, so the global does not point to an archive that is gone.
  g_ScriptArchive = nullptr;
  folder->Release();

  // The closing config tag is missing. The name stands ahead of the error and is still not taken
  // over: nothing is stored from a file that does not parse.
  const LayoutFixture broken("<config><system><name first=\"x\"/></system>");
  EXPECT_THROW(ReadSystemConfig(), ExceptionHandle);
  EXPECT_STREQ(g_SystemData.family_name, "");
}

}  // namespace
