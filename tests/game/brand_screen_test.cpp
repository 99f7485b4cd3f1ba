/*
 * Tests the logo screen by noting the logo's blend level at every frame and comparing the whole
 * sequence. Input is queued before BrandScreen runs and is used up one frame at a time, so the
 * counts given to Rest decide which phase a click falls in.
 */
#include "script/scr_gui/brand_screen.h"

#include <gtest/gtest.h>

#include <vector>

#include "graphics/sprite.h"
#include "tests/game/screen_fixture.h"

namespace {

// The logo's level at every frame while the screen runs.
class BrandScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WritePicture("brand", 8, 8);
    on_frame = [this] {
      const std::vector<Sprite*> sprites = Sprites();
      ASSERT_EQ(sprites.size(), 1u);
      EXPECT_EQ(sprites[0]->blit.flags, BLEND_ALPHA);
      levels.push_back(sprites[0]->blit.level);
    };
  }

  // Does not clamp: 64 steps of 4 from 0 stop at 252, and from 255 at 3, which is why the tests
  // add the closing 255 or 0 themselves.
  static std::vector<int> Levels(int first, int step, int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) out.push_back(first + i * step);
    return out;
  }
  static std::vector<int> Join(std::initializer_list<std::vector<int>> parts) {
    std::vector<int> out;
    for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
    return out;
  }

  std::vector<int> levels;
};

TEST_F(BrandScreenTest, FadesInHoldsFiveSecondsAndFadesOut) {
  BrandScreen();
  EXPECT_EQ(levels, Join({Levels(0, 4, 64), {255}, std::vector<int>(500, 255), Levels(255, -4, 64), {0}}));
  EXPECT_TRUE(Sprites().empty());
}

TEST_F(BrandScreenTest, ClicksCutTheFadesAndTheHoldShort) {
  Rest(0, 0, 9);
  Click(0, 0);  // at level 36: full strength at once, and the hold starts
  Rest(0, 0, 19);
  Click(0, 0);  // ends the hold
  Rest(0, 0, 3);
  Click(0, 0);  // at level 243: the logo goes at once
  BrandScreen();
  // Nine rests and the click make the 10 fade-in frames, 19 and a click the 20 held, three and a
  // click the last 4.
  EXPECT_EQ(levels, Join({Levels(0, 4, 10), std::vector<int>(20, 255), Levels(255, -4, 4)}));
  EXPECT_TRUE(Sprites().empty());
}

TEST_F(BrandScreenTest, ARightClickEndsOnlyTheHold) {
  Rest(0, 0, 4);
  RightClick();
  Rest(0, 0, 65);
  RightClick();
  BrandScreen();
  // The first right click falls on frame 5, inside the 65-frame fade-in, and changes nothing. The
  // second comes on frame 71, the sixth of the hold.
  EXPECT_EQ(levels, Join({Levels(0, 4, 64), {255}, std::vector<int>(6, 255), Levels(255, -4, 64), {0}}));
}

}  // namespace
