/*
 * Tests the CG album and the full view of its pictures by queueing mouse input, running the screen
 * to its end and looking at what the frames recorded. A recorder set in SetUp notes the page, then
 * the place, cell and visibility of the other sprites; tests that need more wrap or replace it
 * before they start the screen. The seen-picture list decides which entries are unlocked, and the
 * layout gives the places and cells. The last test calls ComposeCgModePicture directly, to check
 * layers, reports and return values.
 */
#include "script/scr_gui/cg_album_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/exception_handle.h"
#include "graphics/image.h"
#include "graphics/sprite.h"
#include "host/message_box.h"
#include "script/scr_gui/cg_mode_picture.h"
#include "script/scr_gui/seen_pictures.h"
#include "tests/game/command_doubles.h"
#include "tests/graphics/rect_compare.h"
#include "tests/game/screen_fixture.h"

namespace {

using Log = std::vector<std::string>;

// What one frame of the album showed: the page (by the width of its picture), then for every other sprite
// its place, its cell and whether it was shown.
struct AlbumFrame {
  int page = 0;
  std::vector<ScreenPoint> places;
  std::vector<CellCorner> cells;
  std::vector<bool> visible;
};

class CgAlbumTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WriteScreenData();
    // The list is global and is read while the album runs, so it must be filled before
    // CgAlbumScreen. DDD is left out on purpose: its entry is the locked one on page 1.
    g_SeenPictures = std::make_unique<PictureCodeList>(PictureCodeList{"AAA", "EEE", "FFF"});
    on_frame = [this] {
      const std::vector<Sprite*> sprites = Sprites();
      AlbumFrame frame;
      SpriteCell cell;
      sprites.at(0)->GetCell(&cell);
      // A page picture 11 wide reads as page 1 and one 12 wide as page 2.
      frame.page = cell.width - 10;
      // Sprite 0 is the page picture, so index i in these vectors belongs to sprite i + 1: the
      // page's thumbnails first, then the exit, previous and next buttons.
      for (size_t i = 1; i < sprites.size(); ++i) {
        frame.places.push_back(ScreenPoint{static_cast<int>(sprites[i]->position.x),
                                           static_cast<int>(sprites[i]->position.y)});
        frame.cells.push_back(CellOf(*sprites[i]));
        frame.visible.push_back(sprites[i]->IsVisible());
      }
      frames.push_back(frame);
    };
  }
  void TearDown() override {
    g_SeenPictures.reset();
    ScreenTest::TearDown();
  }

  std::vector<AlbumFrame> frames;
};

TEST_F(CgAlbumTest, EachPageShowsItsThumbnailsLockedOrNotAndTheButtonsThatLeadSomewhere) {
  Rest(0, 0);
  Click(kNextButton.x, kNextButton.y);
  Rest(0, 0);
  RightClick();
  CgAlbumScreen();

  // Page 1: entries 0 to 2 (DDD not seen: the locked cell of row 4), then exit, previous (hidden), next.
  const AlbumFrame& first = frames.at(0);
  EXPECT_EQ(first.page, 1);
  EXPECT_EQ(first.places, (std::vector<ScreenPoint>{{10, 10}, {60, 10}, {110, 10}, {700, 550}, {20, 550}, {100, 550}}));
  // Thumbnail rows are 30 apart: the third entry is cut at 2 × 30 = 60, and the locked look at 4 ×
  // 30 = 120, the row after the album's four entries.
  EXPECT_EQ(first.cells, (std::vector<CellCorner>{{0, 0}, {0, 120}, {0, 60}, {0, 100}, {60, 100}, {120, 100}}));
  EXPECT_EQ(first.visible, (std::vector<bool>{true, true, true, true, false, true}));
  // Page 2: its entry is the fourth of the album, row 3; the next-page button is the hidden one.
  const AlbumFrame& second = frames.back();
  EXPECT_EQ(second.page, 2);
  // The row goes by the entry's number in the whole album, not on its page: entry 3 is cut at 3 ×
  // 30 = 90 although it is the first here.
  EXPECT_EQ(second.cells, (std::vector<CellCorner>{{0, 90}, {0, 100}, {60, 100}, {120, 100}}));
  EXPECT_EQ(second.visible, (std::vector<bool>{true, true, true, false}));
  EXPECT_EQ(Playing(0), "bgm/M04");
  EXPECT_TRUE(Sprites().empty());
}

TEST_F(CgAlbumTest, ALockedEntryKeepsItsLookAndIgnoresClicksAsAHiddenButtonDoes) {
  Rest(kEntry[0].x, kEntry[0].y);
  Rest(kEntry[1].x, kEntry[1].y);  // straight from an unlocked entry onto the locked one
  Click(kEntry[1].x, kEntry[1].y);
  Click(kPreviousButton.x, kPreviousButton.y);
  Rest(kExitButton.x, kExitButton.y);
  Click(kExitButton.x, kExitButton.y);
  CgAlbumScreen();

  // One frame for each queued input, recorded before that input takes effect. The rest on entry 0
  // therefore lights it in frame 1, and the move to entry 1 puts it out in frame 2.
  ASSERT_EQ(frames.size(), 6u);
  EXPECT_EQ(frames[1].cells[0], (CellCorner{50, 0}));  // lit
  for (size_t i = 2; i < frames.size(); ++i) {
    EXPECT_EQ(frames[i].page, 1) << i;
    // Three thumbnails and three buttons; an opened full view would add a seventh sprite.
    EXPECT_EQ(frames[i].cells.size(), 6u) << "no full view";
    EXPECT_EQ(frames[i].cells[0], (CellCorner{0, 0})) << i;
    EXPECT_EQ(frames[i].cells[1], (CellCorner{0, 120})) << i;
  }
  EXPECT_EQ(frames[5].cells[3], (CellCorner{0, 120}));  // the exit button lit
}

TEST_F(CgAlbumTest, OnASinglePageBothPageButtonsAreHiddenAndOutOfReach) {
  // In a button's eight numbers the first two are its place, the fifth and sixth the corner of its
  // idle cell and the last two the corner of its lit cell.
  WriteLayout(R"(<config><cgalbum exit="700,550,60,20,0,100,0,120" prev="20,550,60,20,60,100,60,120"
      next="100,550,60,20,120,100,120,120"><page><cg pos="10,10" flag="AAA">AAA0000</cg></page></cgalbum></config>)");
  SpriteCell thumbnail;
  // The recorder from SetUp is kept and called first, so the frames are still collected while the
  // wrapper also takes the whole cell of the thumbnail.
  const auto record = on_frame;
  on_frame = [&] {
    record();
    Sprites().at(1)->GetCell(&thumbnail);
  };
  Click(kPreviousButton.x, kPreviousButton.y);
  Click(kNextButton.x, kNextButton.y);
  Rest(0, 0);
  RightClick();
  CgAlbumScreen();
  // Without width, height and thumbsize a thumbnail is 140 × 105 and the strip has no row step.
  EXPECT_EQ(thumbnail.width, 140);
  EXPECT_EQ(thumbnail.height, 105);
  EXPECT_EQ(thumbnail.source, (RECT{0, 0, 140, 105}));
  ASSERT_EQ(frames.size(), 4u);
  for (const AlbumFrame& frame : frames) {
    EXPECT_EQ(frame.page, 1);
    EXPECT_EQ(frame.visible, (std::vector<bool>{true, true, false, false}));
    // Still the idle cells, although the pointer was clicked on both buttons: a hidden button
    // doesn't light up either.
    EXPECT_EQ(frame.cells[2], (CellCorner{60, 100}));
    EXPECT_EQ(frame.cells[3], (CellCorner{120, 100}));
  }
  EXPECT_TRUE(Sprites().empty());
}

TEST_F(CgAlbumTest, ALayoutWithoutTheAlbumIsAnErrorNamingItAndAbsurdNumbersStayWithinTheScreensRange) {
  WriteLayout("<config><sceneplay/></config>");
  // Compared after the try block, so a screen that returned without throwing would fail here with
  // an empty message.
  std::string message;
  try {
    CgAlbumScreen();
  } catch (const ExceptionHandle& error) {
    message = error.message;
  }
  EXPECT_EQ(message, "Layout: 'config.xml' has no 'cgalbum'.");
  EXPECT_TRUE(Sprites().empty());

  // Numbers at the ends of int: the thumbnails and buttons are placed and cut within 16 bits.
  WriteLayout(R"(<config><cgalbum width="2147483647" height="-2147483648" thumbsize="-2147483648,2147483647"
      exit="2147483647,2147483647,2147483647,2147483647,-2147483648,2147483647,0,0" prev="1,1,1,1,1,1,1,1"
      next="1,1,1,1,1,1,1,1"><page><cg pos="2147483647,-2147483648" flag="AAA">AAA0000</cg>
      <cg pos="0,0" flag="ZZZ"/></page></cgalbum></config>)");
  SpriteCell entry;
  SpriteCell locked;
  on_frame = [&] {
    Sprites().at(1)->GetCell(&entry);
    Sprites().at(2)->GetCell(&locked);
  };
  Rest(100, 100);
  RightClick();
  CgAlbumScreen();
  // The width is held at the top of the signed 16-bit range, while the negative height becomes 0
  // and leaves an empty cell.
  EXPECT_EQ(entry.width, 32767);
  EXPECT_EQ(entry.height, 0);
  EXPECT_EQ(entry.source, (RECT{0, 0, 32767, 0}));
  // With two entries the locked look is on row 2. A step of 2147483647 would put it beyond int,
  // and its top ends at 32767.
  EXPECT_EQ(locked.source.top, 32767);
}

TEST_F(CgAlbumTest, TheFullViewCyclesThroughTheEntrysPicturesUntilARightClick) {
  // Codes whose digits are all zero need no layer beyond the base picture, so one file for each
  // code is enough and no box about a missing layer may appear.
  WritePicture("AAA0000", 4, 4, 0xFF0000);
  WritePicture("BBB0000", 4, 4, 0x00FF00);
  WritePicture("CCC0000", 4, 4, 0x0000FF);
  std::vector<uint32_t> shown;
  const auto record = on_frame;
  on_frame = [&] {
    record();
    const std::vector<Sprite*> sprites = Sprites();
    if (sprites.size() != 8) return;  // the page's seven and the full view
    for (size_t i = 0; i < 7; ++i) EXPECT_FALSE(sprites[i]->IsVisible());
    const uint8_t* pixel = sprites[7]->GetImage()->PixelAddress(0, 0);
    const uint32_t colour = pixel[2] << 16 | pixel[1] << 8 | pixel[0];
    // Notes a colour only when it changes, so the number of frames a picture stays up doesn't
    // matter. The fourth entry, red again, proves that the third click wraps round to the first
    // picture.
    if (shown.empty() || shown.back() != colour) shown.push_back(colour);
  };
  Click(kEntry[0].x, kEntry[0].y);
  for (int i = 0; i < 3; ++i) {
    Rest(0, 0, 2);
    Click(0, 0);
  }
  // The first right click closes the full view and returns to the page; it takes the second to
  // leave the album.
  Rest(0, 0, 2);
  RightClick();
  Rest(0, 0);
  RightClick();
  CgAlbumScreen();
  EXPECT_EQ(shown, (std::vector<uint32_t>{0xFF0000, 0x00FF00, 0x0000FF, 0xFF0000}));
  EXPECT_TRUE(host::TakeShownMessageBoxes().empty());
  EXPECT_EQ(frames.back().cells.size(), 6u) << "the page built again";
  EXPECT_TRUE(frames.back().visible[0]);
}

TEST_F(CgAlbumTest, TheFullPictureIsItsLayersOnBlackAndAMissingLayerIsReported) {
  struct Case {
    const char* code;
    Log missing;
  } const cases[] = {
      {"ABC123456", {"ABC100000", "ABC020000", "ABC003000", "ABC000400", "ABC000050", "ABC000006"}},
      {"ABC102030", {"ABC100000", "ABC002000", "ABC000030"}},
      {"ABC1204", {"ABC0000", "ABC1000", "ABC0200", "ABC0004"}},
      {"ABC0000", {"ABC0000"}},
      {"ABC12", {}},
      {"ABC1234567", {}},
  };
  // The one layer file that exists. It is the base of the nine-character codes, so it is missing
  // from their lists, and at 10 × 10 it leaves (20, 20) uncovered.
  WritePicture("ABC000000", 10, 10, 0xFF0000);
  on_frame = nullptr;
  for (const Case& c : cases) {
    uint32_t corner = 0;
    uint32_t outside = 0;
    // Set anew in every round because it writes to this round's variables by reference; they end
    // up with the colours of the last frame shown.
    on_frame = [&] {
      const Image* view = Sprites().at(0)->GetImage();
      const auto colour = [view](int x, int y) {
        const uint8_t* p = view->PixelAddress(x, y);
        return static_cast<uint32_t>(p[3] << 24 | p[2] << 16 | p[1] << 8 | p[0]);
      };
      corner = colour(0, 0);
      outside = colour(20, 20);
    };
    // The inputs for each call are queued just before it. A left click ends the view with true and
    // a right click with false, which is how a caller tells them apart.
    Rest(0, 0, 2);
    Click(0, 0);
    EXPECT_TRUE(ComposeCgModePicture(c.code));
    Rest(0, 0);
    RightClick();
    EXPECT_FALSE(ComposeCgModePicture(c.code));

    Log boxes;
    for (const host::ShownMessageBox& box : host::TakeShownMessageBoxes()) {
      EXPECT_EQ(box.caption, "エラー");
      boxes.push_back(box.text);
    }
    Log expected;
    // Both calls report their missing layers again, in loading order: the base, then one layer for
    // each digit that isn't zero, from left to right. ABC1204 thus names no layer for its third
    // digit.
    for (int twice = 0; twice < 2; ++twice)
      for (const std::string& name : c.missing)
        expected.push_back("CG-MODE:画像ファイル " + name + " がありません。");
    EXPECT_EQ(boxes, expected) << c.code;
    // Three letters and six digits, the form whose base picture was written. ABC12 and ABC1234567
    // have neither six nor four digits: they load nothing, report nothing and still show a black
    // view.
    const bool nine = std::string(c.code).size() == 9;
    EXPECT_EQ(corner, nine ? 0xFF0000u : 0x000000u) << c.code;
    EXPECT_EQ(outside, 0x000000u) << "black where no layer covers";
    EXPECT_TRUE(Sprites().empty());
  }
}

}  // namespace
