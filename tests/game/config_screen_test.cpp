/*
 * Plays ConfigScreen with mouse input laid down before the call and checks which dialogs it opens,
 * what is on the screen at that moment and that nothing stays behind. The dialog doubles log each
 * call and run a hook while the dialog counts as open, which is where the sprites and the frame
 * count are read.
 */
#include "script/scr_gui/config_screen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/image.h"
#include "graphics/image_ref.h"
#include "game/input_state.h"
#include "graphics/sprite.h"
#include "tests/game/dialog_doubles.h"
#include "tests/game/screen_fixture.h"

namespace {

class ConfigScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    title_picture->Create(8, 8);
  }

  // The middle of button i of the column at (528, 304).
  static int X() { return 528 + 124; }
  // The offset counts from the top of the column, so 48 gives 304 + 48 + 20 = 372.
  static int Y(int offset) { return 304 + offset + 20; }

  ImageRef title_picture{CreateImage(32)};
};

TEST_F(ConfigScreenTest, EachButtonOpensItsDialogOverTheButtonLetGoAndTheScreenGoesOn) {
  struct Case {
    int offset;
    const char* dialog;
  } const cases[] = {
      {0, "ShowSystemSettings"},
      {48, "ShowSoundSettings"},
      {96, "ShowHeroNameDialog"},
  };
  for (const Case& c : cases) {
    int frames = 0;
    int click_frame = 0;
    on_frame = [&] {
      ++frames;
      if ((g_Input.pressed & INPUT_LBUTTON) != 0) click_frame = frames;
    };
    // Filled inside the hook, because the sprites are gone once ConfigScreen returns.
    std::vector<CellCorner> cells_in_dialog;
    SetDialogHook([&](const std::string&) {
      for (Sprite* sprite : Sprites()) cells_in_dialog.push_back(CellOf(*sprite));
      EXPECT_EQ(frames, click_frame + 1) << "one frame shows the button let go";
    });
    Rest(X(), Y(c.offset), 3);
    Click(X(), Y(c.offset));
    Rest(X(), Y(c.offset), 2);
    // The screen goes on after a dialog, so this right click is what makes ConfigScreen return.
    RightClick();
    ConfigScreen(title_picture.get());
    EXPECT_EQ(TakeDialogLog(), std::vector<std::string>{c.dialog});
    EXPECT_EQ(cells_in_dialog, (std::vector<CellCorner>{{256, 608}, {256, 656}, {256, 704}, {256, 848}}))
        << c.dialog;
    EXPECT_TRUE(Sprites().empty());
  }
}

TEST_F(ConfigScreenTest, TheBackButtonAndARightClickAnywhereLeaveWithoutADialog) {
  Rest(X(), Y(0), 2);
  Click(X(), Y(240));
  ConfigScreen(title_picture.get());
  Rest(10, 10, 2);
  RightClick();
  ConfigScreen(title_picture.get());
  EXPECT_TRUE(TakeDialogLog().empty());
  EXPECT_TRUE(Sprites().empty());
}

}  // namespace
