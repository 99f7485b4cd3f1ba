#pragma once

#include <string>
#include <vector>

// What the pictures of the out-of-game screens must agree with, read from the game's own "config.xml"
// (Shift-JIS) with the engine's XML reader: the pictures are drawn to fit the layout, never the other way.

struct ButtonPlace {
  int x = 0, y = 0, width = 0, height = 0;  // on the screen
  int normal_x = 0, normal_y = 0;           // its looks in the page picture
  int lit_x = 0, lit_y = 0;
};

struct AlbumEntry {
  int x = 0, y = 0;
  std::string flag;
  std::vector<std::string> codes;  // the album's pictures, one after another
};

struct AlbumLayout {
  int thumb_width = 140, thumb_height = 105;
  int lit_column = 0, row_step = 0;
  ButtonPlace exit, prev, next;
  std::vector<std::vector<AlbumEntry>> pages;

  size_t EntryCount() const;
};

struct Layout {
  int menu_x = 0, menu_y = 0;
  int ending_credits = 0;
  std::vector<std::pair<char, int>> chr_positions;  // letter ('*' for any), x
  std::vector<std::pair<char, int>> faces;          // voice letter, icon number
  AlbumLayout album;
  AlbumLayout replay;
};

// Throws std::runtime_error naming what is missing or does not scan.
Layout ReadLayout(const std::string& config);
