#include "script/scr_gui/picture_commands.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/game_settings.h"
#include "graphics/image.h"
#include "host/message_box.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/seen_pictures.h"
#include "script/scr_gui/system_config.h"
#include "tests/game/game_run_fixture.h"
#include "tests/graphics/image_pixels.h"

namespace {

using Row = std::vector<uint32_t>;
using Names = std::vector<std::string>;

constexpr uint32_t kBlack = 0x000000;

// The colour of a pixel of the top row. Composing leaves in each pixel the transparency of the last picture
// drawn on it; nothing that shows a composed picture looks at it.
uint32_t ColourOf(const Image* image, int x) { return Get32(*image, x, 0) & 0xFFFFFF; }

class Pictures : public GameRun {
 protected:
  void SetUp() override {
    GameRun::SetUp();
    g_Settings.display_speed = 1;  // no fades: these tests look at what is composed
  }

  // Pixels from `from` on of the work image's top row, at the first text line of the script.
  Row ComposedRow(const std::string& script, int width, int from = 0) {
    Row row;
    RunScript(script, [&](const std::string&) {
      if (!row.empty()) return;
      for (int x = from; x < from + width; ++x) row.push_back(ColourOf(g_WorkImage, x));
    });
    return row;
  }

  // The texts of the boxes shown since the last call, each checked to be the picture error box.
  static Names TakeBoxes() {
    Names texts;
    for (const host::ShownMessageBox& box : host::TakeShownMessageBoxes()) {
      EXPECT_EQ(box.caption, "エラー");
      EXPECT_EQ(box.style.buttons, host::MessageBoxButtons::Ok);
      texts.push_back(box.text);
    }
    return texts;
  }
};

TEST_F(Pictures, GrpComposesTheBaseThenEachNamedOverlayInPositionOrder) {
  // Each overlay is opaque from the column of its character on, so a later one covers an earlier one to
  // its right, and a base drawn again (for a "0") would cover them all.
  struct Case {
    const char* code;
    std::map<std::string, int> files;  // name: first opaque column
    Names columns;                      // the picture that shows in each column
  } const cases[] = {
      {"A011203",
       {{"A010000", 0}, {"A011000", 3}, {"A010200", 4}, {"A010003", 6}},
       {"A010000", "A010000", "A010000", "A011000", "A010200", "A010200", "A010003", "A010003"}},
      {"A01120300",
       {{"A01000000", 0}, {"A01100000", 3}, {"A01020000", 4}, {"A01000300", 5}},
       {"A01000000", "A01000000", "A01000000", "A01100000", "A01020000", "A01000300", "A01000300", "A01000300",
        "A01000300", "A01000300"}},
      {"A010009", {{"A010000", 0}, {"A010009", 6}},
       {"A010000", "A010000", "A010000", "A010000", "A010000", "A010000", "A010009", "A010009"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::map<std::string, uint32_t> colours;
    for (const auto& [name, from] : c.files) {
      colours[name] = 0x101010u * static_cast<uint32_t>(colours.size() + 1);
      WritePicture(name, static_cast<int>(c.columns.size()), colours[name], from);
    }
    Row expected;
    for (const std::string& name : c.columns) expected.push_back(colours[name]);
    expected.push_back(kBlack);  // past the pictures: the black the run starts with
    EXPECT_EQ(ComposedRow(std::string(".grp ") + c.code + "\nあ\n", static_cast<int>(expected.size())), expected);
    EXPECT_EQ(TakeBoxes(), Names{});
  }
}

TEST_F(Pictures, AMissingPictureIsReportedAndTheOthersAreStillDrawnOverWhatWasThere) {
  WritePicture("B010000", 4, 0x202020);
  WritePicture("A011000", 4, 0x404040, 3);
  EXPECT_EQ(ComposedRow(".grp B010000\n.grp A011000\nあ\n", 4), (Row{0x202020, 0x202020, 0x202020, 0x404040}));
  EXPECT_EQ(TakeBoxes(), Names{"GRP:画像ファイル A010000 がありません。"});

  EXPECT_EQ(ComposedRow(".grp B015500\nあ\n", 1), Row{0x202020});
  EXPECT_EQ(TakeBoxes(), (Names{"GRP:画像ファイル B015000 がありません。", "GRP:画像ファイル B010500 がありません。"}));
}

TEST_F(Pictures, AGrpCodeOfAnotherLengthComposesNothingButIsSeenAndStillWaitsToBeShown) {
  WritePicture("A010000", 2, 0x202020);
  for (const char* code : {"A01000", "A0100000", "A010000000"}) {
    SCOPED_TRACE(code);
    int32_t transition = 0;
    Row row;
    RunScript(std::string(".grp ") + code + "\nあ\n", [&](const std::string&) {
      transition = g_Transition;
      row = {ColourOf(g_WorkImage, 0)};
    });
    EXPECT_EQ(row, Row{kBlack});
    EXPECT_NE(transition & TRANSITION_COMPOSED, 0);
    EXPECT_EQ(TakeBoxes(), Names{});
  }
  EXPECT_EQ(Names(g_SeenPictures->begin(), g_SeenPictures->end()), Names{"A01"});
}

TEST_F(Pictures, TheFirstThreeCharactersOfEveryGrpPictureAreSeenOnceWhetherItsFilesExistOrNot) {
  RunScript(".grp A010000\n.grp B011000\n.grp A019000\n.grp BLACK\n.grp WHITE\n.grp C0100\n.chr D010203\n", {});
  EXPECT_EQ(Names(g_SeenPictures->begin(), g_SeenPictures->end()), (Names{"A01", "B01", "C01"}));
  TakeBoxes();

  g_SeenPictures.reset();  // between games there is no record to add to
  RunScript(".grp A010000\n", {});
  EXPECT_EQ(g_SeenPictures, nullptr);
}

TEST_F(Pictures, CharacterPicturesStandWhereTheirLetterSaysOverTheSceneOrWhatWasThere) {
  constexpr uint32_t kScene = 0x303030, kBody = 0x505050, kFace = 0x707070;
  struct Case {
    const char* script;
    std::vector<CharPosition> chr, chl;
    std::map<int, uint32_t> pixels;  // column: colour
  } const cases[] = {
      {".chr A010203\n", {{'A', 200}}, {},
       {{0, kScene}, {7, kScene}, {199, kBlack}, {200, kBody}, {201, kBody}, {202, kFace}, {203, kFace}, {204, kBlack}}},
      {".chr A010203\n", {{'*', 120}, {'A', 200}}, {}, {{0, kScene}, {120, kBody}, {122, kFace}, {124, kBlack}, {200, kBlack}}},
      // Without its letter or "*" in the list, at 0; the CHL list is not the CHR one.
      {".chr A010203\n", {{'B', 50}}, {{'A', 300}}, {{0, kBody}, {2, kFace}, {4, kScene}, {50, kBlack}, {300, kBlack}}},
      // CHL adds a character to the picture already composed.
      {".chr A010203\n.chl A000203\n", {{'A', 200}}, {{'A', 300}},
       {{0, kScene}, {200, kBody}, {202, kFace}, {300, kBody}, {302, kFace}}},
      {".chl A000203\n", {{'A', 200}}, {{'B', 10}}, {{0, kBody}, {2, kFace}, {4, kBlack}, {10, kBlack}}},
  };
  WritePicture("H010000", 8, kScene);
  WritePicture("A000200", 4, kBody);
  WritePicture("A000003", 4, kFace, 2);  // the face covers the body's right half
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    g_ChrPositions = c.chr;
    g_ChlPositions = c.chl;
    std::map<int, uint32_t> pixels;
    RunScript(std::string(c.script) + "あ\n", [&](const std::string&) {
      for (const auto& [x, colour] : c.pixels) pixels[x] = ColourOf(g_WorkImage, x);
    });
    EXPECT_EQ(pixels, c.pixels);
    EXPECT_EQ(TakeBoxes(), Names{});
  }
}

TEST_F(Pictures, MissingCharacterPicturesAreReportedUnderTheirCommandAndTheOtherStepsGoOn) {
  WritePicture("A000003", 2, 0x707070);
  g_ChlPositions = {{'A', 10}};
  EXPECT_EQ(ComposedRow(".chr A010203\n.chl A000203\nあ\n", 2, 10), (Row{0x707070, 0x707070}));
  EXPECT_EQ(TakeBoxes(), (Names{"CHR:画像ファイル H010000 がありません。", "CHR:画像ファイル A000200 がありません。",
                                "CHL:画像ファイル A000200 がありません。"}));
}

TEST_F(Pictures, ACharacterCodeShorterThanSevenCharactersShowsOnlyItsWholeFields) {
  WritePicture("H010000", 2, 0x303030);
  WritePicture("A000200", 2, 0x505050, 1);
  struct Case {
    const char* code;
    Row row;
  } const cases[] = {
      {"A0102", {0x303030, 0x505050}},  // no face
      {"A01020", {0x303030, 0x505050}},  // half a face is none
      {"A01", {0x303030, 0x303030}},
      {"A0", {kBlack, kBlack}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(ComposedRow(std::string(".chr ") + c.code + "\nあ\n", 2), c.row);
    EXPECT_EQ(TakeBoxes(), Names{});
  }
}

TEST_F(Pictures, EachCommandWritesThePageStateARestoredPageRepeats) {
  using Record = std::pair<int, std::string>;  // state, name
  struct Case {
    const char* script;
    Record background, character;
  } const cases[] = {
      {".chl B000405\n.grp BLACK\n", {kBackgroundBlack, ""}, {0, ""}},
      {".chl B000405\n.grp WHITE\n", {kBackgroundWhite, ""}, {0, ""}},
      {".chl B000405\n.grp A011203\n", {kBackgroundGrp, "A011203"}, {0, ""}},
      {".grp A011203 A020000\n", {kBackgroundGrp, "A011203"}, {0, ""}},  // a second argument is ignored
      {".chl B000405\n.chr A010203\n", {kBackgroundChr, "A010203"}, {0, ""}},
      {".grp A010000\n.chl B000405\n", {kBackgroundGrp, "A010000"}, {1, "B000405"}},
      {".chr A010203\n.chl B000405\n.chl C000405\n", {kBackgroundChr, "A010203"}, {1, "C000405"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    for (PageStateRecord& record : g_PageState) record = PageStateRecord{};
    RunScript(c.script, {});
    EXPECT_EQ(Record(g_PageState[kPageBackground].state, g_PageState[kPageBackground].name), c.background);
    EXPECT_EQ(Record(g_PageState[kPageCharacter].state, g_PageState[kPageCharacter].name), c.character);
    TakeBoxes();
  }
}

}  // namespace
