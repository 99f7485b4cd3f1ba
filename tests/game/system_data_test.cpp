/*
 * Checks the system data that outlives a single game: the last slot, the hero names, the flags,
 * the scene names and the seen pictures, kept in "save00.dat" in the current folder. Block and
 * List build the expected bytes by hand, so the layout is tested independently of the code that
 * reads and writes it. The file is a fixed block followed by two lists, scenes first and pictures
 * second. The fixture gives each test an empty folder and fresh globals; the flag and name tests
 * without it work in memory alone.
 */
#include "script/scr_gui/system_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "script/scr_gui/game_script.h"
#include "script/scr_gui/seen_pictures.h"
#include "script/scr_gui/system_config.h"
#include "tests/game/layout_fixture.h"
#include "tests/support/current_dir.h"
#include "tests/support/temp_dir.h"

namespace {

using Names = std::vector<std::string>;

// The 2180-byte block as the file holds it, built by hand.
std::string Block(int32_t slot, const std::string& family, const std::string& given) {
  // The layout is 4 bytes of slot, 64 of family name, 64 of given name and 2048 of flags, 2180 in
  // all. The names start at 4 and 68, the flags at 132.
  std::string block(SystemData::kFileSize, '\0');
  // Lowest byte first, whatever the machine's own order: 98 becomes 62 00 00 00 and -1 becomes FF
  // FF FF FF.
  for (int i = 0; i < 4; ++i) block[i] = static_cast<char>(static_cast<uint32_t>(slot) >> (8 * i));
  block.replace(4, family.size(), family);
  block.replace(68, given.size(), given);
  return block;
}

// A zero ends each name and one more ends the list, so {"S1"} is S 1 0 0 and an empty list is a
// single zero.
std::string List(const Names& names) {
  std::string bytes;
  for (const std::string& name : names) bytes += name + '\0';
  return bytes + '\0';
}

Names SeenPictures() { return g_SeenPictures ? Names(g_SeenPictures->begin(), g_SeenPictures->end()) : Names(); }

// One game's worth of system data in a fresh current folder, the state as before the first game.
class SystemDataFile : public ::testing::Test {
 protected:
  // The file is opened by its bare name, so the current folder decides where it lies. dir_ is
  // declared ahead of cwd_ because its path is needed here.
  SystemDataFile() : cwd_(dir_.Path()) {
    g_SystemData = SystemData();
    g_SeenPictures = std::make_unique<PictureCodeList>();
  }
  ~SystemDataFile() override { g_SeenPictures.reset(); }

  std::string FileBytes() const {
    std::ifstream in(dir_.File("save00.dat"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  void WriteFile(const std::string& bytes) const { dir_.Write("save00.dat", bytes); }

  TempDir dir_;
  CurrentDir cwd_;
  GameScript script_;
};

TEST(GameFlags, FlagNIsBit0x80ShiftedRightOfByteNOver8) {
  const struct {
    int n;
    size_t byte;
    uint8_t mask;
  } cases[] = {{0, 0, 0x80}, {7, 0, 0x01}, {8, 1, 0x80}, {13, 1, 0x04}, {16383, 2047, 0x01}};
  // Flag 13 lies in byte 13 / 8 = 1 under the mask 0x80 >> 5 = 0x04. The inner loop looks at every
  // byte, so a stray bit elsewhere fails too.
  for (const auto& c : cases) {
    g_SystemData = SystemData();
    SetGameFlag(c.n);
    for (size_t i = 0; i < SystemData::kFlagBytes; ++i)
      ASSERT_EQ(g_SystemData.flags[i], i == c.byte ? c.mask : 0) << "flag " << c.n << ", byte " << i;
    EXPECT_EQ(TestGameFlag(c.n), 1) << c.n;
    // n ^ 1 is the neighbour in the same byte, 12 for 13, which must stay clear.
    EXPECT_EQ(TestGameFlag(c.n ^ 1), 0) << c.n;
  }
  EXPECT_EQ(kPrologueSkipFlag, 16383);
}

TEST(GameFlags, NumbersOutsideTheBlockAreNeverSetAndTestClear) {
  // 2048 bytes hold the flags 0 to 16383. 16384 would fall into byte 2048 and -8 into byte -1,
  // just past either end of the array.
  const int outside[] = {-1, -8, 16384, 16391, INT_MAX, INT_MIN};
  g_SystemData = SystemData();
  for (const int n : outside) SetGameFlag(n);
  EXPECT_EQ(std::count(std::begin(g_SystemData.flags), std::end(g_SystemData.flags), 0), 2048);
  EXPECT_EQ(g_SystemData.last_slot, -1);
  // With every bit set, an answer of 0 can come only from the range check and not from a flag that
  // happens to be clear.
  std::fill(std::begin(g_SystemData.flags), std::end(g_SystemData.flags), 0xFF);
  for (const int n : outside) EXPECT_EQ(TestGameFlag(n), 0) << n;
}

TEST(GameFlags, ResetClearsSlotAndFlagsAndKeepsTheNames) {
  SetHeroName(g_SystemData.family_name, "山田");
  g_SystemData.last_slot = 4;
  SetGameFlag(100);
  ResetSystemData();
  EXPECT_EQ(g_SystemData.last_slot, -1);
  EXPECT_EQ(TestGameFlag(100), 0);
  EXPECT_STREQ(g_SystemData.family_name, "山田");
}

TEST_F(SystemDataFile, FirstGameStartWritesTheLayoutNamesAndEmptyLists) {
  const LayoutFixture layout("<config><system><name first=\"山田\" last=\"太郎\"/></system></config>");
  SetGameFlag(5);  // left from an earlier game: the start-up reset clears it
  ResetSystemData();
  ReadSystemConfig();
  // There is no file yet, so this call creates one from the state in memory. The names have to be
  // read from the configuration before it, or the file would be written without them.
  script_.ReadSystemData();
  EXPECT_EQ(FileBytes(), Block(-1, "山田", "太郎") + List({}) + List({}));
  // 2180 bytes of block and one zero for each of the two empty lists.
  EXPECT_EQ(FileBytes().size(), 2182u);
}

TEST_F(SystemDataFile, WritesFieldByFieldAndReadsBackWhatItWrote) {
  g_SystemData.last_slot = 98;  // the last slot there is
  SetHeroName(g_SystemData.family_name, "Ｓｏｒ");
  SetHeroName(g_SystemData.given_name, "vind");
  SetGameFlag(0);
  SetGameFlag(kPrologueSkipFlag);
  script_.AddScenePlayFlag("s01");
  script_.AddScenePlayFlag("S02_END");
  *g_SeenPictures = {"B01", "E12"};
  script_.WriteSystemData();

  std::string block = Block(98, "Ｓｏｒ", "vind");
  // Flag 0 is the top bit of the first flag byte, at 132. The prologue flag 16383 is the lowest
  // bit of the last one, at 132 + 2047 = 2179.
  block[132] = static_cast<char>(0x80);
  block[2179] = 0x01;
  EXPECT_EQ(FileBytes(), block + List({"S01", "S02_END"}) + List({"B01", "E12"}));

  const SystemData written = g_SystemData;
  // Everything in memory is wiped first, so what compares equal below can only have come from the
  // file.
  g_SystemData = SystemData();
  GameScript next_game;
  g_SeenPictures = std::make_unique<PictureCodeList>();
  next_game.ReadSystemData();
  // Compares all bytes, including those behind the end of each name.
  EXPECT_EQ(std::memcmp(&g_SystemData, &written, sizeof written), 0);
  EXPECT_EQ(next_game.ScenePlayFlags(), (Names{"S01", "S02_END"}));
  EXPECT_EQ(SeenPictures(), (Names{"B01", "E12"}));
}

// The way every game starts and ends: fresh lists, read, play, write, lists destroyed.
TEST_F(SystemDataFile, GamesInARowKeepOneCopyOfEachName) {
  // The third game meets "A01" again: it has been read back from the file, so IsPictureSeen finds
  // it and it is not added twice. The scene name is offered in each game and stored once.
  for (const char* seen : {"A01", "C07", "A01"}) {
    GameScript game;
    game.FreeScenePlayFlags();
    g_SeenPictures = std::make_unique<PictureCodeList>();
    game.ReadSystemData();
    if (!IsPictureSeen(seen)) g_SeenPictures->push_back(seen);
    game.AddScenePlayFlag("scene1");
    game.WriteSystemData();
    g_SeenPictures.reset();
  }
  EXPECT_EQ(FileBytes().substr(SystemData::kFileSize), List({"SCENE1"}) + List({"A01", "C07"}));
}

TEST_F(SystemDataFile, NamesTheFileCannotHoldAreLeftOutNotCut) {
  *g_SeenPictures = {"A01", "", "B02", std::string(32, 'X'), std::string(31, 'Y'), "C03"};
  script_.WriteSystemData();
  // An empty name would end its list early and shift the next list into it.
  EXPECT_EQ(FileBytes().substr(SystemData::kFileSize), List({}) + List({"A01", "B02", std::string(31, 'Y'), "C03"}));
}

TEST_F(SystemDataFile, DamagedFilesAreReadAsFarAsTheyMakeSense) {
  const std::string block = Block(7, "家族", "名前");
  std::string unterminated = Block(7, std::string(64, 'F'), "");
  // 62 G, a lead byte and its second byte fill the 64 bytes. Cutting at 63 would leave the lead
  // byte alone, so 62 are expected, while the plain F above keep 63.
  unterminated.replace(68, 64, std::string(62, 'G') + "\x82" "G");  // a double-byte character across the cut
  std::string many;
  // 65540 names are four more than a list takes. They repeat ten different texts, so the count
  // below also shows that reading does not drop duplicates.
  for (int i = 0; i < 65540; ++i) many += "N" + std::to_string(i % 10) + '\0';
  const struct {
    const char* what;
    std::string bytes;
    int32_t slot;
    std::string family, given;
    Names flags, pictures;
  } cases[] = {
      {"empty file", "", 3, "old", "older", {}, {}},
      {"slot cut short", block.substr(0, 3), 3, "old", "older", {}, {}},
      {"family name cut short", block.substr(0, 40), 7, "old", "older", {}, {}},
      {"given name cut short", block.substr(0, 100), 7, "家族", "older", {}, {}},
      {"block cut in the flags", block.substr(0, 1000), 7, "家族", "名前", {}, {}},
      {"block only", block, 7, "家族", "名前", {}, {}},
      {"slot beyond the last one", Block(99, "a", "b"), -1, "a", "b", {}, {}},
      {"slot below none", Block(-2, "a", "b"), -1, "a", "b", {}, {}},
      {"names without terminators", unterminated, 7, std::string(63, 'F'), std::string(62, 'G'), {}, {}},
      {"second list missing", block + List({"S1"}), 7, "家族", "名前", {"S1"}, {}},
      {"last name cut off", block + List({"S1"}) + "P1", 7, "家族", "名前", {"S1"}, {}},
      {"name too long", block + List({"S1", std::string(32, 'L'), "S2"}) + List({"P1"}), 7, "家族", "名前",
       {"S1", "S2"}, {"P1"}},
  };
  // A field that the file does not hold in full keeps its old value: 40 bytes contain the slot, 7,
  // but only 36 of the 64 bytes of the family name, so "old" remains.
  for (const auto& c : cases) {
    g_SystemData = SystemData();
    g_SystemData.last_slot = 3;
    SetHeroName(g_SystemData.family_name, "old");
    SetHeroName(g_SystemData.given_name, "older");
    g_SystemData.flags[1000] = 0x55;
    g_SeenPictures = std::make_unique<PictureCodeList>();
    GameScript game;
    WriteFile(c.bytes);
    game.ReadSystemData();
    // Slots run from -1, for none, to 98; 99 and -2 both come back as -1.
    EXPECT_EQ(g_SystemData.last_slot, c.slot) << c.what;
    EXPECT_EQ(std::string(g_SystemData.family_name), c.family) << c.what;
    EXPECT_EQ(std::string(g_SystemData.given_name), c.given) << c.what;
    // flags[1000] lies at byte 132 + 1000 = 1132 of the file. The block cut at 1000 does not reach
    // it, so 0x55 stays; a whole block overwrites it with 0.
    EXPECT_EQ(g_SystemData.flags[1000], c.bytes.size() > 1000 + 132 ? 0 : 0x55) << c.what;
    // A last name without its zero is dropped, and a name of 32 bytes is skipped without losing
    // the names behind it.
    EXPECT_EQ(game.ScenePlayFlags(), c.flags) << c.what;
    EXPECT_EQ(SeenPictures(), c.pictures) << c.what;
  }

  // More names than any game reaches: the list stops growing, and the next list is still found.
  GameScript game;
  g_SeenPictures = std::make_unique<PictureCodeList>();
  // The extra zero ends the long list. The reader has to go through the names it no longer keeps
  // to find the second list behind it.
  WriteFile(block + many + '\0' + List({"P1"}));
  game.ReadSystemData();
  EXPECT_EQ(game.ScenePlayFlags().size(), 65536u);
  EXPECT_EQ(SeenPictures(), Names{"P1"});
}

TEST_F(SystemDataFile, ReadingMakesTheSeenPictureListWhenThereIsNone) {
  WriteFile(Block(-1, "", "") + List({}) + List({"G01"}));
  g_SeenPictures.reset();
  script_.ReadSystemData();
  EXPECT_EQ(SeenPictures(), Names{"G01"});
}

TEST_F(SystemDataFile, AFileThatCannotBeCreatedIsNotWritten) {
  TempDir gone;
  const CurrentDir cwd(gone.Path());
  // With the current folder removed, a file named without a path cannot be created in it, so
  // writing and reading both meet a failure.
  std::filesystem::remove(gone.Path());
  SetGameFlag(3);
  script_.WriteSystemData();
  script_.ReadSystemData();  // missing, and cannot be made either
  // Neither failed call throws or disturbs the data in memory.
  EXPECT_EQ(TestGameFlag(3), 1);
  EXPECT_FALSE(std::filesystem::exists(gone.File("save00.dat")));
}

TEST(ScenePlayFlags, EachNameOnceUpperCasedComparedWithoutCase) {
  GameScript script;
  script.AddScenePlayFlag("ABC");
  script.AddScenePlayFlag("abc");
  script.AddScenePlayFlag("Def");
  EXPECT_EQ(script.ScenePlayFlags(), (Names{"ABC", "DEF"}));
  EXPECT_EQ(script.IsScenePlayFlagSet("aBc"), 1);
  // Names match whole: neither a beginning such as "AB" nor a longer "ABCD" counts as "ABC".
  EXPECT_EQ(script.IsScenePlayFlagSet("AB"), 0);
  EXPECT_EQ(script.IsScenePlayFlagSet("ABCD"), 0);

  // "save00.dat" holds 1 to 31 bytes: a name it could not keep is not unlocked for this game only.
  script.AddScenePlayFlag("");
  script.AddScenePlayFlag(std::string(32, 'L').c_str());
  script.AddScenePlayFlag(std::string(31, 'K').c_str());
  EXPECT_EQ(script.ScenePlayFlags(), (Names{"ABC", "DEF", std::string(31, 'K')}));

  script.FreeScenePlayFlags();
  EXPECT_TRUE(script.ScenePlayFlags().empty());
  // Freeing leaves an empty list with room for at least 256 names.
  EXPECT_GE(script.ScenePlayFlags().capacity(), 256u);
  EXPECT_EQ(script.IsScenePlayFlagSet("ABC"), 0);
}

TEST(SeenPictures, CodesCompareWholeWithoutCase) {
  g_SeenPictures.reset();
  // Without a list, no picture counts as seen.
  EXPECT_FALSE(IsPictureSeen("B01"));
  g_SeenPictures = std::make_unique<PictureCodeList>(PictureCodeList{"B01", "E12"});
  EXPECT_TRUE(IsPictureSeen("b01"));
  EXPECT_TRUE(IsPictureSeen("E12"));
  EXPECT_FALSE(IsPictureSeen("B0"));
  EXPECT_FALSE(IsPictureSeen("B011"));
  EXPECT_FALSE(IsPictureSeen(""));
  g_SeenPictures.reset();
}

}  // namespace
