/*
 * Builds menus whose buttons share one left edge and one cell size, so a MenuButton only needs its
 * two cells and a vertical offset. RunMenuButtons fills a set of its own through AddMenuButtons,
 * then loops between waiting for a choice and handing it to the callback.
 */
#include "script/scr_gui/menu_buttons.h"

#include "graphics/blit_params.h"
#include "script/scr_gui/image_button_set.h"
#include "script/scr_gui/screen_sprites.h"
#include "script/scr_gui/system_config.h"

namespace {

constexpr int kMenuButtonWidth = 248;
constexpr int kMenuButtonHeight = 40;

}  // namespace

void AddMenuButtons(ImageButtonSet& set, Image* title_picture, const MenuButton* buttons, int count,
                    unsigned flags) {
  for (int i = 0; i < count; ++i) {
    const MenuButton& look = buttons[i];
    ImageButton button;
    button.x = g_TitleMenuX;
    button.y = g_TitleMenuY + look.offset_y;
    button.normal = PictureCell(look.normal_x, look.normal_y, kMenuButtonWidth, kMenuButtonHeight);
    button.highlighted = PictureCell(look.highlighted_x, look.highlighted_y, kMenuButtonWidth, kMenuButtonHeight);
    // With g_TitleMenuY at 300, an offset_y of 40 gives a rectangle from y 340 to 380.
    button.hit = RECT{button.x, button.y, button.x + kMenuButtonWidth, button.y + kMenuButtonHeight};
    set.Attach(set.Add(title_picture, button, flags));
  }
}

void RunMenuButtons(Image* title_picture, const MenuButton* buttons, int count, int back, const MenuChoice& chosen) {
  ImageButtonSet set;
  AddMenuButtons(set, title_picture, buttons, count, BLEND_COPY);
  for (;;) {
    set.Reset();
    const int choice = set.WaitChoice(back);
    if (choice == back) return;
    chosen(set, choice);
  }
}
