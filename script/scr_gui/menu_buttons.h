#pragma once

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
