/*
 * Drives ExtraMenuScreen from start to finish over a title picture with a background sprite. The
 * screen call returns only when its input has led out of it, so each test queues the whole visit
 * first and samples sprites and music from on_frame while it runs. Whatever outlives the visit is
 * checked after the call.
 */
#include "script/scr_gui/extra_menu_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/node_ref.h"
#include "graphics/sprite.h"
#include "script/scr_gui/screen_sprites.h"
#include "tests/game/screen_fixture.h"

namespace {

// The buttons share one column and differ only in their offset: ButtonY(48) is 304 + 48 + 20 =
// 372.
constexpr int kButtonX = 528 + 124;
int ButtonY(int offset) { return 304 + offset + 20; }

class ExtraMenuTest : public TitleSubScreenTest {
 protected:
  void SetUp() override {
    TitleSubScreenTest::SetUp();
    background.reset(AttachSprite(title_picture.get(), nullptr, 0, 0, BLEND_COPY));
  }
  void TearDown() override {
    // The background hangs under title_picture, so it is released before the base class tears
    // down.
    background.reset();
    TitleSubScreenTest::TearDown();
  }

  NodeRef<Sprite> background;
};

TEST_F(ExtraMenuTest, TheAlbumAndTheReplayRunOverTheTitleWithItsBackgroundAndTheMenuHidden) {
  struct Case {
    int offset;
    const char* music;  // in the album or the replay; the title's again afterwards
  } const cases[] = {
      {0, "bgm/M04"},
      {48, "bgm/M01"},  // the replay plays the title's music itself
  };
  for (const Case& c : cases) {
    int frames_under = 0;
    std::vector<std::string> music_back;
    on_frame = [&] {
      const std::vector<Sprite*> sprites = Sprites();
      // The menu alone shows four sprites, the background and three buttons. More than four means
      // the album or the replay is open, and the music is recorded only once one of them has been
      // seen.
      if (sprites.size() <= 4) {
        if (frames_under > 0) music_back.push_back(Playing(0));
        return;
      }
      ++frames_under;
      EXPECT_EQ(Playing(0), c.music);
      for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(sprites[i]->IsVisible()) << c.offset << " sprite " << i;
    };
    Rest(kButtonX, ButtonY(c.offset));
    Click(kButtonX, ButtonY(c.offset));
    Rest(0, 0, 2);
    RightClick();  // leaves the album or the replay
    Rest(kButtonX, ButtonY(c.offset));
    RightClick();  // leaves the extra menu
    ExtraMenuScreen(title_picture.get(), background.get());
    // Three frames match the two of Rest(0, 0, 2) and the right click; the rest and right click
    // after them give the two entries of music_back.
    EXPECT_EQ(frames_under, 3) << c.offset;
    EXPECT_EQ(music_back, std::vector<std::string>(2, "bgm/M01")) << c.offset;
    const std::vector<Sprite*> sprites = Sprites();
    ASSERT_EQ(sprites.size(), 1u) << "only the borrowed background is left";
    EXPECT_TRUE(sprites[0]->IsVisible());
  }
}

TEST_F(ExtraMenuTest, ItsButtonsStandInTheTitleColumnAndTheBackButtonLeaves) {
  std::vector<CellCorner> cells;
  on_frame = [&] {
    // Emptied in each frame, so the comparison below sees the last frame alone, with the pointer
    // on the button at offset 240.
    cells.clear();
    for (Sprite* sprite : Sprites()) cells.push_back(CellOf(*sprite));
  };
  Rest(kButtonX, ButtonY(48));
  Rest(kButtonX, ButtonY(240));
  Click(kButtonX, ButtonY(240));
  ExtraMenuScreen(title_picture.get(), background.get());
  EXPECT_EQ(cells, (std::vector<CellCorner>{{0, 0}, {512, 608}, {512, 656}, {512, 1136}}));
  EXPECT_EQ(Sprites().size(), 1u);
  EXPECT_EQ(Playing(0), "");
}

}  // namespace
