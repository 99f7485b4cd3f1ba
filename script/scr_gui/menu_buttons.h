#pragma once

#include <functional>

class Image;
class ImageButtonSet;

// A button of the title picture's menus (title, extra menu, configuration): a 248 × 40 cell standing at
// g_TitleMenuX, g_TitleMenuY + offset_y, picked by its own rectangle.
struct MenuButton {
  int normal_x = 0;
  int normal_y = 0;
  int highlighted_x = 0;
  int highlighted_y = 0;
  int offset_y = 0;
};

// Adds the buttons to the set in order, drawn with the blit flags, and attaches them.
void AddMenuButtons(ImageButtonSet& set, Image* title_picture, const MenuButton* buttons, int count,
                    unsigned flags);
template <int N>
void AddMenuButtons(ImageButtonSet& set, Image* title_picture, const MenuButton (&buttons)[N], unsigned flags) {
  AddMenuButtons(set, title_picture, buttons, N, flags);
}

// A menu of such buttons, drawn as plain copies, until the back button or a right click: every turn starts
// with the buttons on their normal cells, and a chosen button runs `chosen` with its index.
using MenuChoice = std::function<void(ImageButtonSet& set, int chosen)>;
void RunMenuButtons(Image* title_picture, const MenuButton* buttons, int count, int back, const MenuChoice& chosen);
template <int N>
void RunMenuButtons(Image* title_picture, const MenuButton (&buttons)[N], int back, const MenuChoice& chosen) {
  RunMenuButtons(title_picture, buttons, N, back, chosen);
}
