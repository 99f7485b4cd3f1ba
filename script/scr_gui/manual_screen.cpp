#include "script/scr_gui/manual_screen.h"

#include <string>

#include "game/archives.h"
#include "graphics/image_ref.h"
#include "graphics/node_ref.h"
#include "graphics/sprite.h"
#include "script/scr_gui/image_button_set.h"
#include "script/scr_gui/screen_sprites.h"
#include "script/scr_gui/script_image.h"

namespace {

constexpr char kPartsPicture[] = "title/rm_parts";
constexpr char kPagePicture[] = "title/rm_base";  // + page number 1 to 4
constexpr int kPageCount = 4;

enum ManualButton { kPrevious = 0, kNext = 1, kClose = 2 };

// Cells of 50 × 50 in the parts picture; the buttons are picked by 48 × 48 of them.
struct ManualButtonLook {
  int normal_x, normal_y, highlighted_x, highlighted_y, x, y;
};
constexpr ManualButtonLook kButtons[] = {
    {0, 56, 56, 56, 561, 533},
    {0, 0, 56, 0, 635, 533},
    {0, 112, 56, 112, 709, 533},
};
constexpr int kCellSize = 50;
constexpr int kHitSize = 48;

void AddButtons(ImageButtonSet& buttons, Image* parts) {
  for (const ManualButtonLook& look : kButtons) {
    ImageButton button;
    button.x = look.x;
    button.y = look.y;
    button.normal = PictureCell(look.normal_x, look.normal_y, kCellSize, kCellSize);
    button.highlighted = PictureCell(look.highlighted_x, look.highlighted_y, kCellSize, kCellSize);
    button.hit = RECT{look.x, look.y, look.x + kHitSize, look.y + kHitSize};
    buttons.Add(parts, button, BLIT_SRCTRANS);
  }
  buttons.AttachAll();
}

// The page (0 to 3) whole in the page sprite; the sprite lets go of the old picture before it is released.
void ShowPage(int page, ImageRef& picture, Sprite& sprite, ImageButtonSet& buttons) {
  sprite.SetImage(nullptr);
  picture.reset();
  picture.reset(LoadScriptImage(g_ScriptArchive, (kPagePicture + std::to_string(page + 1)).c_str(), 0));
  sprite.SetImage(picture.get());
  sprite.SetCell(nullptr);
  buttons.Reset();
}

}  // namespace

void ManualScreen() {
  // Declared before the sprites, so that the sprites are destroyed first.
  const ImageRef parts(LoadScriptImage(g_ScriptArchive, kPartsPicture, 0));
  ImageRef page_picture;
  const NodeRef<Sprite> page_sprite(AttachSprite(nullptr, nullptr, 0, 0, BLEND_COPY));
  ImageButtonSet buttons;
  AddButtons(buttons, parts.get());

  int page = 0;
  ShowPage(page, page_picture, *page_sprite, buttons);
  for (;;) {
    switch (buttons.WaitChoice(kClose)) {
      case kPrevious:
        page = page < 1 ? kPageCount - 1 : page - 1;
        break;
      case kNext:
        page = page > kPageCount - 2 ? 0 : page + 1;
        break;
      default:
        return;
    }
    ShowPage(page, page_picture, *page_sprite, buttons);
  }
}
