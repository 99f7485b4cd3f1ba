#include "script/scr_gui/title_screen.h"

#include "game/archives.h"
#include "game/frame_step.h"
#include "game/screen_size.h"
#include "graphics/image_ref.h"
#include "graphics/node_ref.h"
#include "graphics/sprite.h"
#include "platform/streaming.h"
#include "script/scr_gui/config_screen.h"
#include "script/scr_gui/extra_menu_screen.h"
#include "script/scr_gui/image_button_set.h"
#include "script/scr_gui/load_slot.h"
#include "script/scr_gui/manual_screen.h"
#include "script/scr_gui/menu_buttons.h"
#include "script/scr_gui/message_boxes.h"
#include "script/scr_gui/save_load_dialog.h"
#include "script/scr_gui/screen_sprites.h"
#include "script/scr_gui/script_image.h"
#include "script/scr_gui/sound_commands.h"
#include "script/scr_gui/system_config.h"
#include "script/scr_gui/system_data.h"
#include "script/script_exception.h"

int32_t g_PrologueSkip = 0;

namespace {

// What the title answers: the title again, the end of the program, a new game, or from kTitleLoad on the
// save to load, list index = answer - kTitleLoad.
constexpr int kTitleAgain = -1;
constexpr int kTitleQuit = 0;
constexpr int kTitleNewGame = 1;
constexpr int kTitleLoad = 2;

constexpr char kTitlePicture[] = "title/title";
constexpr int kMusicChannel = 0;

enum TitleButton { kManual = 0, kStart = 1, kLoad = 2, kConfiguration = 3, kExtra = 4, kQuit = 5 };

constexpr MenuButton kButtons[] = {
    {0, 608, 0, 896, 0},    {0, 656, 0, 944, 48},   {0, 704, 0, 992, 96},
    {0, 752, 0, 1040, 144}, {0, 800, 0, 1088, 192}, {0, 848, 0, 1136, 240},
};

constexpr int kFadeStep = 17;  // 16 levels from 0 to 255
constexpr int kOpaque = 255;
constexpr int kNoBack = -1;

// The title's music stops however the title is left.
struct MusicStop {
  ~MusicStop() { StreamStop(kMusicChannel); }
};

// The background and the buttons, all in BLEND_BRIGHT at one level.
void SetLevel(Sprite& background, ImageButtonSet& buttons, int level) {
  auto set = [level](Sprite& sprite) {
    sprite.blit.flags = BLEND_BRIGHT;
    sprite.blit.level = static_cast<int16_t>(level);
    sprite.SetChanged(DrawNode::kContentChanged);
  };
  set(background);
  for (int i = 0; i < buttons.Count(); ++i) set(*buttons.At(i));
}

void SetPlain(Sprite& background, ImageButtonSet& buttons) {
  background.blit.flags = BLEND_COPY;
  for (int i = 0; i < buttons.Count(); ++i) buttons.At(i)->blit.flags = BLEND_COPY;
}

int AnswerOf(const ScriptException& interruption) {
  return interruption.code == SCRIPTEXC_LOAD ? g_LoadSlot + kTitleLoad : kTitleAgain;
}

// Runs a sub-screen with the title's buttons hidden.
template <class Screen>
void RunWithoutButtons(ImageButtonSet& buttons, Screen screen) {
  buttons.SetVisible(false);
  screen();
  buttons.SetVisible(true);
  buttons.Reset();
}

int RunMenu(Image* picture, Sprite& background, ImageButtonSet& buttons) {
  buttons.Reset();
  for (;;) {
    switch (buttons.WaitChoice(kNoBack)) {
      case kManual:
        RunWithoutButtons(buttons, [] { ManualScreen(); });
        break;
      case kStart:
        g_PrologueSkip = 0;
        if (TestGameFlag(kPrologueSkipFlag) != 0)
          g_PrologueSkip = YesNoBox("プロローグをスキップしますか？") == 1 ? 1 : 0;
        return kTitleNewGame;
      case kLoad: {
        // A cancelled dialog leaves the buttons as they are, the one under the pointer still lit.
        const int slot = ShowSaveLoadDialog(kSaveLoadLoad);
        if (slot != -1) return slot + kTitleLoad;
        break;
      }
      case kConfiguration:
        RunWithoutButtons(buttons, [picture] { ConfigScreen(picture); });
        break;
      case kExtra:
        RunWithoutButtons(buttons, [picture, &background] { ExtraMenuScreen(picture, &background); });
        break;
      default:
        return kTitleQuit;
    }
  }
}

}  // namespace

int TitleScreen() {
  PlayBgmOrVoice(kMusicChannel, g_TitleBgm.c_str(), 0);
  // Declared in the order of their making, so that they go in the reverse: sprites, picture, music.
  const MusicStop music;
  const ImageRef picture(LoadScriptImage(g_ScriptArchive, kTitlePicture, 0));
  const SpriteCell screen = PictureCell(0, 0, g_ScreenWidth, g_ScreenHeight);
  const NodeRef<Sprite> background(AttachSprite(picture.get(), &screen, 0, 0, BLEND_BRIGHT));
  ImageButtonSet buttons;
  AddMenuButtons(buttons, picture.get(), kButtons, BLEND_BRIGHT);

  int answer = kTitleAgain;
  try {
    for (int level = 0; level <= kOpaque; level += kFadeStep) {
      SetLevel(*background, buttons, level);
      StepFrame();
    }
    SetPlain(*background, buttons);
    answer = RunMenu(picture.get(), *background, buttons);
  } catch (const ScriptException& interruption) {
    answer = AnswerOf(interruption);
  }
  // A request during the fade-out ends it; the latest request is the player's answer.
  try {
    for (int level = kOpaque; level >= 0; level -= kFadeStep) {
      SetLevel(*background, buttons, level);
      StepFrame();
    }
  } catch (const ScriptException& interruption) {
    answer = AnswerOf(interruption);
  }
  return answer;
}
