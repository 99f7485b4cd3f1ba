#include "script/scr_gui/manual_screen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/exception_handle.h"
#include "graphics/sprite.h"
#include "tests/game/screen_fixture.h"

namespace {

// The pages are told apart by their widths: page n is 10 + n pixels wide.
class ManualScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    WritePicture("title/rm_parts", 8, 8);
    for (int page = 1; page <= 4; ++page) WritePicture("title/rm_base" + std::to_string(page), 10 + page, 1);
  }

  // The page shown, or 0 while the page sprite shows nothing.
  int PageShown() const {
    SpriteCell cell;
    Sprites().at(0)->GetCell(&cell);
    return cell.width - 10;
  }
};

constexpr int kPrevious[] = {561, 533};
constexpr int kNext[] = {635, 533};
constexpr int kClose[] = {709, 533};

TEST_F(ManualScreenTest, PagesTurnRoundBothWaysAndARightClickCloses) {
  std::vector<int> pages;
  on_frame = [&] {
    const int page = PageShown();
    if (pages.empty() || pages.back() != page) pages.push_back(page);
  };
  for (int i = 0; i < 4; ++i) Click(kNext[0], kNext[1]);
  Click(kPrevious[0], kPrevious[1]);
  Click(kPrevious[0] + 47, kPrevious[1] + 47);
  Rest(300, 300);
  RightClick();
  ManualScreen();
  EXPECT_EQ(pages, (std::vector<int>{1, 2, 3, 4, 1, 4, 3}));
  EXPECT_TRUE(Sprites().empty());
}

TEST_F(ManualScreenTest, ThePointerLightsTheButtonWhoseRectangleHoldsIt) {
  struct Case {
    int x, y;
    int lit;  // -1: none
  } const cases[] = {
      {kPrevious[0], kPrevious[1], 0},
      {kNext[0] + 10, kNext[1] + 10, 1},  // straight from one button onto the next
      {kClose[0] + 47, kClose[1] + 47, 2},
      {kClose[0] + 48, kClose[1] + 10, -1},  // inside the 50-pixel cell, outside the 48-pixel rectangle
      {kNext[0], kNext[1] + 48, -1},
      {kPrevious[0] - 1, kPrevious[1], -1},
  };
  const CellCorner normal[] = {{0, 56}, {0, 0}, {0, 112}};
  const CellCorner highlighted[] = {{56, 56}, {56, 0}, {56, 112}};
  std::vector<std::vector<CellCorner>> shown;
  on_frame = [&] {
    const std::vector<Sprite*> sprites = Sprites();
    ASSERT_EQ(sprites.size(), 4u);
    std::vector<CellCorner> cells;
    for (int i = 1; i < 4; ++i) cells.push_back(CellOf(*sprites[i]));
    shown.push_back(cells);
  };
  for (const Case& c : cases) Rest(c.x, c.y);
  RightClick();
  ManualScreen();

  // Each frame shows the look of the frame before: the pointer is read after the frame is drawn.
  ASSERT_GE(shown.size(), std::size(cases) + 1);
  for (size_t i = 0; i < std::size(cases); ++i)
    for (int button = 0; button < 3; ++button)
      EXPECT_EQ(shown[i + 1][button], cases[i].lit == button ? highlighted[button] : normal[button])
          << "pointer at " << cases[i].x << ", " << cases[i].y << ", button " << button;
}

TEST_F(ManualScreenTest, AMissingPagePictureThrowsWithTheScreenGone) {
  std::filesystem::remove(data_.File("title/rm_base3.bmp"));
  Click(kNext[0], kNext[1]);
  Click(kNext[0], kNext[1]);
  EXPECT_THROW(ManualScreen(), ExceptionHandle);
  EXPECT_TRUE(Sprites().empty());
}

}  // namespace
