/*
 * Runs the title's extra menu: a callback hides the buttons and the shared background, opens the
 * chosen screen, then shows both again. It takes every choice but kCgAlbum for the scene replay,
 * so it relies on RunMenuButtons not passing kBack to it.
 */
#include "script/scr_gui/extra_menu_screen.h"

#include "graphics/sprite.h"
#include "script/scr_gui/cg_album_screen.h"
#include "script/scr_gui/image_button_set.h"
#include "script/scr_gui/menu_buttons.h"
#include "script/scr_gui/scene_play_screen.h"
#include "script/scr_gui/sound_commands.h"
#include "script/scr_gui/system_config.h"

namespace {

enum ExtraButton { kCgAlbum = 0, kScenePlay = 1, kBack = 2 };

// One row per ExtraButton, in the same order, because the chosen index is compared with that enum.
constexpr MenuButton kButtons[] = {
    {512, 608, 512, 896, 0},
    {512, 656, 512, 944, 48},
    {512, 848, 512, 1136, 240},
};

constexpr int kMusicChannel = 0;

}  // namespace

void ExtraMenuScreen(Image* title_picture, Sprite* title_background) {
  RunMenuButtons(title_picture, kButtons, kBack, [title_background](ImageButtonSet& buttons, int chosen) {
    buttons.SetVisible(false);
    title_background->Hide();
    if (chosen == kCgAlbum) {
      CgAlbumScreen();
      PlayBgmOrVoice(kMusicChannel, g_TitleBgm.c_str(), 0);
    } else {
      ScenePlayScreen();  // it plays the title music itself
    }
    title_background->Show();
    buttons.SetVisible(true);
  });
}
