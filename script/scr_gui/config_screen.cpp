/*
 * Runs the title's configuration menu through RunMenuButtons, whose handler gets the button set
 * and the chosen index and opens the matching dialog.
 */
#include "script/scr_gui/config_screen.h"

#include "game/frame_step.h"
#include "script/scr_gui/image_button_set.h"
#include "script/scr_gui/menu_buttons.h"
#include "script/scr_gui/settings_dialogs.h"

namespace {

enum ConfigButton { kSystemSettings = 0, kSoundSettings = 1, kHeroName = 2, kBack = 3 };

constexpr MenuButton kButtons[] = {
    {256, 608, 256, 896, 0},
    {256, 656, 256, 944, 48},
    {256, 704, 256, 992, 96},
    {256, 848, 256, 1136, 240},
};

}  // namespace

void ConfigScreen(Image* title_picture) {
  RunMenuButtons(title_picture, kButtons, kBack, [](ImageButtonSet& buttons, int chosen) {
    // The screen shows the button let go before the dialog covers it.
    buttons.Reset();
    StepFrame();
    // kHeroName has no case of its own: a value other than the first two opens the name dialog, so
    // a new button needs its case here.
    switch (chosen) {
      case kSystemSettings:
        ShowSystemSettings();
        break;
      case kSoundSettings:
        ShowSoundSettings();
        break;
      default:
        ShowHeroNameDialog();
        break;
    }
  });
}
