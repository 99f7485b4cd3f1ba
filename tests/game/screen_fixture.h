#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <optional>

#include "core/archive.h"
#include "graphics/image_ref.h"
#include "host/menu.h"
#include "script/scr_gui/game_script.h"
#include "tests/game/frame_driver.h"
#include "tests/game/frame_fixture.h"
#include "tests/game/sound_fixture.h"
#include "tests/platform/pulled_sound.h"
#include "tests/support/temp_dir.h"

class Sprite;

// Two pages of 3 and 1 entries in the album and of 2 and 1 in the replay, thumbnails of 40 × 30 in rows of
// 30 with the highlighted column at 50, the same three buttons on both screens.
extern const char kLayout[];
// The middle of an entry's thumbnail at (x, y), and of the three buttons.
struct ScreenPoint {
  int x = 0;
  int y = 0;
  bool operator==(const ScreenPoint& other) const { return x == other.x && y == other.y; }
};
std::ostream& operator<<(std::ostream& out, const ScreenPoint& point);
constexpr ScreenPoint kEntry[] = {{30, 25}, {80, 25}, {130, 25}};
constexpr ScreenPoint kExitButton{730, 560};
constexpr ScreenPoint kPreviousButton{50, 560};
constexpr ScreenPoint kNextButton{130, 560};

// The screens of the title on the frame of FrameFixture with the pulled sound: a folder that is the script
// archive (pictures and "config.xml"), the music of the title ("bgm/M01") and of the album ("bgm/M04"), the
// player scripted frame by frame, the doubles of the dialogs and of the commands built elsewhere, and a menu
// with the items the screens touch.
class ScreenTest : public PulledSoundOn<FrameFixture> {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A picture name + ".bmp" of width × height in one colour (0xRRGGBB), opaque.
  void WritePicture(const std::string& name, int width, int height, uint32_t colour = 0x808080);
  void WriteLayout(const std::string& config_xml);
  // Every picture the screens load, and kLayout: the brand, the title, the manual (page n is 10 + n pixels
  // wide), and the album and the replay (page n of each is 10 + n pixels wide).
  void WriteScreenData();

  // The player, a step a frame: the pointer moves there (and stays), with the presses of the step. After
  // the last step the pointer rests; a screen that is still waiting a long while after that fails the test.
  void Rest(int x, int y, int frames = 1);
  void Click(int x, int y);
  void RightClick();  // where the pointer is by then
  bool StepsLeft() const { return !steps_.empty(); }
  // Runs at every frame (task level 0), after the player's input.
  std::function<void()> on_frame;

  // The sprites appended to g_Screen itself, in drawing order.
  std::vector<Sprite*> Sprites() const;
  // "bgm/M01" while the title's music plays on the channel, "" while nothing does.
  std::string Playing(int channel) const { return sounds_->Playing(channel); }

  std::optional<SoundFolder> sounds_;
  TempDir data_;
  Archive* archive_ = nullptr;
  FrameDriver driver_{clock_, 10};
  host::Menu menu_;

 private:
  struct Step {
    int x = 0;
    int y = 0;
    uint32_t pressed = 0;
  };
  void Play(InputState& input);

  std::deque<Step> steps_;
  int x_ = 0;
  int y_ = 0;
  int idle_ = 0;
};

// The screens the title opens, as a game has them: every picture written, the title picture (8 × 8), no
// picture seen yet and the running game's script.
class TitleSubScreenTest : public ScreenTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  ImageRef title_picture;
  GameScript script;
};

// The left and top of the picture cell a sprite shows.
struct CellCorner {
  int x = 0;
  int y = 0;
  bool operator==(const CellCorner& other) const { return x == other.x && y == other.y; }
};
CellCorner CellOf(const Sprite& sprite);
std::ostream& operator<<(std::ostream& out, const CellCorner& corner);
