/*
 * Pins down the bytes of a save file and what saving, loading and the slot helpers do with whole,
 * damaged and absent files. The tests either set the game's globals, save and compare the slot's
 * raw bytes, or write a file by hand, load it and look at the globals. The small builders at the
 * top put together expected and hand-written bytes from one layout, so a change of format has to
 * be made there and in the offsets together. Text lengths are in bytes, with two bytes to a
 * Japanese character.
 */
#include "script/scr_gui/save_file.h"

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "core/archive_folder.h"
#include "game/archives.h"
#include "graphics/sprite.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/resume_page.h"
#include "script/script_globals.h"
#include "script/variables.h"
#include "tests/game/save_fixture.h"
#include "tests/graphics/picture_writers.h"
#include "tests/support/temp_dir.h"

namespace {

// The offsets follow from the fields before them: 4 zero bytes, 36 of comment, 16 of time and 4 of
// page number make 60.
constexpr size_t kThumbnailAt = 60;
// A 40-byte bitmap header stands between the start of the thumbnail and its pixels.
constexpr size_t kPixelsAt = 100;
// 140 pixels of 4 bytes.
constexpr size_t kRowBytes = 560;
// The pixel area takes 65536 bytes, more than the 105 × 560 = 58800 in use, so the records begin
// at 100 + 65536.
constexpr size_t kRecordsAt = 65636;
// Five page state records of 32 bytes come before the lists: 65636 + 160.
constexpr size_t kListsAt = 65796;

// A pixel as the file holds it: blue, green, red, transparency.
std::string Pixel(uint32_t rgb, uint8_t transparency = 0) {
  // Each cast keeps the low byte of its shift, so 0x102030 becomes 30 20 10 and then the
  // transparency. The braces build a string of exactly four characters, zero bytes included.
  return {static_cast<char>(rgb), static_cast<char>(rgb >> 8), static_cast<char>(rgb >> 16),
          static_cast<char>(transparency)};
}

std::string Repeat(const std::string& piece, size_t times) {
  std::string out;
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

// One state byte, then the name, with zeros up to 32 bytes. The name may have at most 31 bytes; a
// longer one would lengthen the record and shift what follows it.
std::string Record(uint8_t state, const std::string& name) {
  std::string record(32, '\0');
  record[0] = static_cast<char>(state);
  record.replace(1, name.size(), name);
  return record;
}

// The fixed part of a file written by hand: header, page, an empty thumbnail, the records.
std::string FixedPart(int32_t page, const std::vector<std::string>& records) {
  // 60 bytes of header and page number and 65576 of thumbnail lead up to the records at 65636.
  std::string bytes = Le32(0) + std::string(36, '\0') + std::string(16, '\0') + Le32(static_cast<uint32_t>(page));
  bytes += std::string(65576, '\0');
  for (const std::string& record : records) bytes += record;
  // Makes up for records the caller left out, so the lists start at the same offset whether none
  // or five are given.
  bytes.resize(kListsAt, '\0');
  return bytes;
}

// A zero byte ends each text and an empty text ends the list, so an empty text among the others
// would look like the end. With no texts the result is a single zero byte.
std::string Texts(const std::vector<std::string>& texts) {
  std::string bytes;
  for (const std::string& text : texts) bytes += text + '\0';
  return bytes + '\0';
}

using Pairs = std::vector<std::pair<std::string, int32_t>>;

// The value's four bytes follow the name's terminator directly and may be zero themselves, so the
// list cannot be split at zero bytes. An empty name ends it.
std::string Variables(const Pairs& pairs) {
  std::string bytes;
  for (const auto& [name, value] : pairs) bytes += name + '\0' + Le32(static_cast<uint32_t>(value));
  return bytes + '\0';
}

// Keeps the order of ForEach(), so comparing two results compares the order of the variables as
// well as their values.
Pairs Contents(const VariableTable& table) {
  Pairs pairs;
  table.ForEach([&pairs](const Variable& variable) { pairs.emplace_back(variable.name.get(), variable.value); });
  return pairs;
}

std::vector<std::string> BackLogTexts() {
  std::vector<std::string> texts;
  for (const BackLogEntry& entry : g_BackLog) {
    texts.push_back(entry.text);
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value.
    EXPECT_EQ(entry.voice, "") << "a loaded text has no voice";
  }
  return texts;
}

using SaveFile = SaveFixture;

// Builds the expected file from the layout and compares it with the real one section by section.
// SavePageVariables() copies the variables to g_PageVariables, and it is this copy that ends up in
// the file.
TEST_F(SaveFile, IsWrittenFieldByFieldWithTheVariablesOfThePagesStart) {
  ShowBackground(0x102030, 0x405060);
  SetPageState(kPageBackground, kBackgroundChr, "C01A");
  // Bytes after a name's terminator are the record's own and are kept.
  std::memcpy(g_PageState[kPageBackground].name + 6, "junk", 4);
  SetPageState(kPageCharacter, 1, "L02B");
  SetPageState(kPageMusic, 1, "M03");
  SetPageState(kPageLoopSound1, kLoopSoundLooping, "RAIN");
  SetPageState(kPageLoopSound2, kLoopSoundOnce, "DOOR");
  g_CurrentPage = 12;
  g_Variables.SetInt("LOVE", 3);
  g_Variables.SetInt("NEG", -2);
  SavePageVariables();
  g_Variables.SetInt("LOVE", 4);  // changed on the page: the save keeps the value the page began with
  g_Variables.SetInt("LATE", 1);

  ASSERT_EQ(SaveToSlot(7, "夕暮れの駅"), 1);
  const std::string bytes = SlotBytes(7);

  std::string comment = "夕暮れの駅";
  comment.resize(36, '\0');
  std::string expected = Le32(0) + comment;
  // Year, month, day of week, day, hour, minute, second and milliseconds, 16 bits each, as the
  // fixture's fixed clock gives them.
  for (uint16_t word : {2024, 3, 5, 8, 21, 7, 9, 250}) expected += Le16(word);
  expected += Le32(12);
  // The bitmap header: its own size, 140 × 105 pixels, one plane, 32 bits per pixel and 24 zero
  // bytes. The positive height goes with rows stored from the bottom up.
  expected += Le32(40) + Le32(140) + Le32(105) + Le16(1) + Le16(32) + std::string(24, '\0');
  ASSERT_EQ(bytes.substr(0, kPixelsAt), expected);

  // 105 rows of 560 bytes, bottom row first, then zeros up to the records.
  EXPECT_EQ(bytes.substr(kPixelsAt, kRowBytes), Repeat(Pixel(0x405060), 140)) << "the bottom row comes first";
  // Row 104 is the last one stored and so the top of the picture.
  EXPECT_EQ(bytes.substr(kPixelsAt + 104 * kRowBytes, kRowBytes), Repeat(Pixel(0x102030), 140));
  EXPECT_EQ(bytes.substr(kPixelsAt + 58800, 65536 - 58800), std::string(65536 - 58800, '\0'));

  // The name starts at byte 1 of the record, so name + 6 is byte 7.
  std::string records = Record(kBackgroundChr, "C01A").replace(7, 4, "junk");
  records += Record(1, "L02B") + Record(1, "M03") + Record(kLoopSoundLooping, "RAIN") + Record(kLoopSoundOnce, "DOOR");
  EXPECT_EQ(bytes.substr(kRecordsAt, 160), records);

  // The texts are never written; the variables in the table's order.
  const Pairs saved = Contents(g_PageVariables);
  // LOVE and NEG; LATE was set after the copy was taken.
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_NE(std::find(saved.begin(), saved.end(), Pairs::value_type("LOVE", 3)), saved.end());
  EXPECT_EQ(bytes.substr(kListsAt), std::string(1, '\0') + Variables(saved));
}

TEST_F(SaveFile, ALoadRestoresTheSavedPageAndEmptiesTheBacklog) {
  SetPageState(kPageBackground, kBackgroundGrp, "A010000");
  SetPageState(kPageMusic, 1, "M01");
  g_CurrentPage = 4;
  g_Variables.SetInt("FLAG", 9);
  g_Variables.SetInt("ROUTE", 2);
  SavePageVariables();
  ASSERT_EQ(SaveToSlot(3, ""), 1);

  // The game goes on elsewhere before the load.
  for (PageStateRecord& record : g_PageState) record = PageStateRecord();
  g_Variables.Clear();
  g_Variables.SetInt("OTHER", 1);
  SavePageVariables();
  AppendBackLog("古い行", "V001");

  ReadSaveFile(3);
  // The page number is loaded into g_ResumePage. g_CurrentPage still holds the 4 set above and
  // would prove nothing.
  EXPECT_EQ(g_ResumePage, 4);
  EXPECT_EQ(g_PageState[kPageBackground].state, kBackgroundGrp);
  EXPECT_STREQ(g_PageState[kPageBackground].name, "A010000");
  EXPECT_EQ(g_PageState[kPageMusic].state, 1);
  EXPECT_STREQ(g_PageState[kPageMusic].name, "M01");
  EXPECT_TRUE(g_BackLog.empty()) << "an empty text list leaves the backlog empty";
  // A count of two shows that the load replaces the table and does not merge into it.
  ASSERT_EQ(g_Variables.Count(), 2u);
  EXPECT_EQ(g_Variables.Find("FLAG")->value, 9);
  EXPECT_EQ(g_Variables.Find("ROUTE")->value, 2);
  EXPECT_EQ(g_Variables.Find("OTHER"), nullptr);
  EXPECT_EQ(Contents(g_PageVariables), Contents(g_Variables)) << "the page starts with the loaded variables";
}

TEST_F(SaveFile, TheTextListOfAFileFillsTheBacklogWithoutVoices) {
  // SaveToSlot() writes no texts, so a file that has some is built by hand. The newline belongs to
  // the second text, as only a zero byte ends one.
  WriteSlot(5, FixedPart(2, {}) + Texts({"一行目", "二行目\nその続き"}) + Variables({}));
  ReadSaveFile(5);
  EXPECT_EQ(BackLogTexts(), (std::vector<std::string>{"一行目", "二行目\nその続き"}));
}

// An overlong text is shortened and kept, but a variable with a name of 128 bytes is dropped
// together with its value, and reading goes on with the variable after it.
TEST_F(SaveFile, DamagedFilesAreReadAsFarAsTheyGoAndNothingLongerThanTheFormatIsTaken) {
  const std::string long_text = Repeat("あ", 70);  // 140 bytes: cut to 126, no character split
  const std::string long_name(128, 'N');
  const std::string full = FixedPart(6, {Record(2, "B01")}) + Texts({long_text, "短い"}) +
                           Variables({{long_name, 5}, {"KEPT", 7}});
  // Cutting 3 bytes off the end leaves one byte of KEPT's value, so that variable is not taken.
  // The first text and its terminator fill 141 bytes, so a cut at 143 leaves two bytes of the
  // second without a terminator, and it is dropped. With 58 bytes, just half of the page number at
  // 56 to 59 is there, and the page becomes -1.
  const struct {
    const char* what;
    std::string bytes;
    int32_t page;
    std::vector<std::string> texts;
    Pairs variables;
  } cases[] = {
      {"whole, with overlong strings", full, 6, {Repeat("あ", 63), "短い"}, {{"KEPT", 7}}},
      {"cut inside the last value", full.substr(0, full.size() - 3), 6, {Repeat("あ", 63), "短い"}, {}},
      {"cut inside a text", full.substr(0, kListsAt + 143), 6, {Repeat("あ", 63)}, {}},
      {"cut before the lists", full.substr(0, kListsAt), 6, {}, {}},
      {"too short for its page", full.substr(0, 58), -1, {}, {}},
  };
  for (const auto& c : cases) {
    // Leftovers for the load to clear: even a file that stops before its lists must leave neither
    // of them behind.
    AppendBackLog("前のゲーム", "");
    g_Variables.SetInt("STALE", 1);
    WriteSlot(8, c.bytes);
    ReadSaveFile(8);
    // The rounds before the last one leave 6 here, so the -1 has to come from reading the short
    // file.
    EXPECT_EQ(g_ResumePage, c.page) << c.what;
    EXPECT_EQ(BackLogTexts(), c.texts) << c.what;
    EXPECT_EQ(Contents(g_Variables), c.variables) << c.what;
    EXPECT_EQ(Contents(g_PageVariables), c.variables) << c.what;
  }
}

// A damaged file still clears the old game, but one that cannot be opened leaves it running as it
// was. Slot 42 has no file in the fixture's fresh folder.
TEST_F(SaveFile, AFileThatCannotBeOpenedChangesNothing) {
  AppendBackLog("残る", "V1");
  g_Variables.SetInt("KEEP", 1);
  g_ResumePage = 8;
  SetPageState(kPageMusic, 1, "M02");
  ReadSaveFile(42);
  EXPECT_EQ(g_BackLog.size(), 1u);
  EXPECT_EQ(g_Variables.Count(), 1u);
  EXPECT_EQ(g_ResumePage, 8);
  EXPECT_STREQ(g_PageState[kPageMusic].name, "M02");
}

TEST_F(SaveFile, TheThumbnailIsTheShownPictureScaledOrNoneWithoutOne) {
  // The picture comes from the sprite whatever the state says: even the black and white states
  // give the colours on show.
  const uint8_t states[] = {kBackgroundBlack, kBackgroundWhite, kBackgroundChr, kBackgroundGrp};
  ShowBackground(0xFF0000, 0x00FF00);
  for (const uint8_t state : states) {
    // A GRP picture whose code has no thumbnail picture under "thumb/" shows as it is.
    SetPageState(kPageBackground, state, "ZZZ0000");
    ASSERT_EQ(SaveToSlot(1, ""), 1);
    const std::string bytes = SlotBytes(1);
    EXPECT_EQ(bytes.substr(kPixelsAt, kRowBytes), Repeat(Pixel(0x00FF00), 140)) << int{state};
    EXPECT_EQ(bytes.substr(kPixelsAt + 104 * kRowBytes, kRowBytes), Repeat(Pixel(0xFF0000), 140)) << int{state};
  }

  g_BackgroundSprite->Destroy();
  // The fixture's destructor calls Destroy() on a pointer that is not null, so it is cleared here.
  g_BackgroundSprite = nullptr;
  ASSERT_EQ(SaveToSlot(1, ""), 1);
  EXPECT_EQ(SlotBytes(1).substr(kThumbnailAt, 65576), std::string(65576, '\0'))
      << "no picture: an empty thumbnail, which the dialog shows grey";
}

// The archive's pictures are yellow and the shown one is blue, so the colour in the file tells
// which source was used. Checking the first and last rows shows that a 4 × 3 picture is scaled up
// to the full 140 × 105.
TEST_F(SaveFile, AGrpBackgroundTakesItsThumbnailPictureWhenTheScriptArchiveHasOne) {
  const TempDir scripts;
  const auto yellow = [](int, int) { return std::vector<int>{0xFF, 0xFF, 0x00}; };
  scripts.Write("thumb/A01.png", WritePng(PngSpec(4, 3, 8, PNG_COLOR_TYPE_RGB), yellow));
  scripts.Write("thumb/B02.tif", WriteTiff(scripts.Path(), TiffSpec(4, 3, 8, 3, PHOTOMETRIC_RGB), yellow));
  scripts.Write("thumb/C03.jpg", WriteJpeg(4, 3, JCS_RGB, false, yellow));
  scripts.Write("thumb/D04.png", "not a picture");
  Archive* const archive = CreateFolderArchive(scripts.Path().c_str());
  g_ScriptArchive = archive;
  ShowBackground(0x0000FF, 0x0000FF);
  const struct {
    const char* code;
    uint32_t colour;
    const char* what;
  } cases[] = {
      {"A010000", 0xFFFF00, "its PNG, by the first three characters"},
      {"B020000", 0xFFFF00, "its TIFF"},
      {"C030000", 0x0000FF, "a JPEG alone is not looked for"},
      {"D040000", 0x0000FF, "one that does not decode gives way to the shown picture"},
      {"E050000", 0x0000FF, "none"},
  };
  for (const auto& c : cases) {
    SetPageState(kPageBackground, kBackgroundGrp, c.code);
    ASSERT_EQ(SaveToSlot(1, ""), 1) << c.what;
    const std::string bytes = SlotBytes(1);
    EXPECT_EQ(bytes.substr(kPixelsAt, kRowBytes), Repeat(Pixel(c.colour), 140)) << c.what;
    EXPECT_EQ(bytes.substr(kPixelsAt + 104 * kRowBytes, kRowBytes), Repeat(Pixel(c.colour), 140)) << c.what;
  }
  // Cleared first, so that the global does not point to an archive already released.
  g_ScriptArchive = nullptr;
  archive->Release();
}

TEST_F(SaveFile, AFailedWriteLeavesTheOldFileAsItWas) {
  ASSERT_EQ(SaveToSlot(2, "前"), 1);
  const std::string before = SlotBytes(2);
  // The new file is written under this temporary name beside the old one, so a folder in its place
  // stops the save before the old file is touched.
  std::filesystem::create_directory(dir_.File("save/save02.dat.tmp"));  // the new file cannot be made
  EXPECT_EQ(SaveToSlot(2, "後"), 0);
  EXPECT_EQ(SlotBytes(2), before);
  std::filesystem::remove_all(dir_.File("save"));
  EXPECT_EQ(SaveToSlot(2, "後"), 0) << "no save folder";
}

TEST_F(SaveFile, CommentsAreCutToTheirFieldOnACharacterBoundary) {
  const struct {
    std::string given;
    std::string stored;
  } cases[] = {
      {"", ""},
      {Repeat("x", 35), Repeat("x", 35)},
      {Repeat("x", 40), Repeat("x", 35)},
      {"x" + Repeat("あ", 17), "x" + Repeat("あ", 17)},  // 35 bytes fit
      {Repeat("あ", 18), Repeat("あ", 17)},              // 36 bytes: the last character goes whole
  };
  for (const auto& c : cases) {
    ASSERT_EQ(SaveToSlot(4, c.given.c_str()), 1);
    std::string field = c.stored;
    field.resize(36, '\0');
    EXPECT_EQ(SlotBytes(4).substr(4, 36), field) << c.given;
    SaveHeader header;
    ASSERT_EQ(ReadSaveHeader(4, &header), 1);
    EXPECT_EQ(header.comment, c.stored);

    // The field already holds the expected bytes after the save, so a rewrite that did nothing
    // would pass. Another comment goes in first to rule that out.
    RewriteSaveComment(4, "z");
    RewriteSaveComment(4, c.given.c_str());
    EXPECT_EQ(SlotBytes(4).substr(4, 36), field) << "rewritten: " << c.given;
  }
}

TEST_F(SaveFile, RewritingACommentTouchesOnlyTheCommentOfAnExistingFile) {
  ShowBackground(0x123456, 0x654321);
  g_CurrentPage = 3;
  ASSERT_EQ(SaveToSlot(9, "長い長いコメント"), 1);
  std::string expected = SlotBytes(9);
  RewriteSaveComment(9, "短");
  // Two bytes of text and 34 zeros fill the 36-byte field at offset 4: the tail of the longer old
  // comment has to be wiped, not just cut off by a terminator.
  expected.replace(4, 36, std::string("短") + std::string(34, '\0'));
  EXPECT_EQ(SlotBytes(9), expected);

  RewriteSaveComment(10, "無");
  EXPECT_FALSE(std::filesystem::exists(dir_.File(SaveSlotPath(10)))) << "no file is made";
}

TEST_F(SaveFile, TheDialogsHelpersReadSingleSlots) {
  SaveHeader header;
  SaveThumbnail thumbnail;
  EXPECT_EQ(SaveSlotExists(6), 0);
  EXPECT_EQ(ReadSaveHeader(6, &header), 0);
  EXPECT_EQ(ReadSaveThumbnail(6, &thumbnail), 0);
  // DeleteSaveSlot() returns zero for success, the reverse of the other helpers used here.
  EXPECT_NE(DeleteSaveSlot(6), 0);

  ShowBackground(0x0000FF, 0x0000FF);
  ASSERT_EQ(SaveToSlot(6, "栞"), 1);
  EXPECT_EQ(SaveSlotExists(6), 1);
  ASSERT_EQ(ReadSaveHeader(6, &header), 1);
  EXPECT_STREQ(header.comment, "栞");
  EXPECT_EQ(header.saved.year, 2024);
  EXPECT_EQ(header.saved.dayOfWeek, 5);
  EXPECT_EQ(header.saved.second, 9);
  EXPECT_EQ(header.saved.milliseconds, 250);
  ASSERT_EQ(ReadSaveThumbnail(6, &thumbnail), 1);
  EXPECT_EQ(std::string(thumbnail.begin(), thumbnail.end()), SlotBytes(6).substr(kThumbnailAt, 65576));

  // A file too short for them: what is there, the rest zero.
  WriteSlot(6, Le32(0) + "ab");
  // header and thumbnail still hold the values of the full file, so the zeros expected here show
  // that the readers clear what a short file does not supply. They still return 1 for such a file.
  ASSERT_EQ(ReadSaveHeader(6, &header), 1);
  EXPECT_STREQ(header.comment, "ab");
  EXPECT_EQ(header.saved.year, 0);
  ASSERT_EQ(ReadSaveThumbnail(6, &thumbnail), 1);
  EXPECT_EQ(std::string(thumbnail.begin(), thumbnail.end()), std::string(65576, '\0'));
  // A comment field without its terminator.
  WriteSlot(6, Le32(0) + Repeat("い", 18));
  // The text fills the field's 36 bytes. One byte has to go for the terminator and half a
  // character may not stay, so 17 of the 18 characters are left.
  ASSERT_EQ(ReadSaveHeader(6, &header), 1);
  EXPECT_EQ(std::string(header.comment), Repeat("い", 17));

  EXPECT_EQ(DeleteSaveSlot(6), 0);
  EXPECT_EQ(SaveSlotExists(6), 0);
}

}  // namespace
