#pragma once

#include "core/rect.h"

class Placement;

// Which of a screen's button rectangles the pointer is over, and which one is selected; the caller may move
// the selection itself (from the keyboard) between updates. Updated once a frame.
struct HoverTracker {
  int hit = -2;
  int previous_hit = -2;
  int previous_selection = -1;
  int selection = -1;
  int changed = 0;  // 1 when the last update changed the selection
  int last_x = -1;
  int last_y = -1;

  // The rectangle under (x, y) (taken into the node's coordinates when one is given; right and bottom edges
  // excluded) becomes the selection when the pointer enters it or moves; leaving every rectangle clears
  // the selection. Answers the rectangle hit, or the selection while the pointer rests or is outside.
  int Update(const RECT* rects, int count, int x, int y, Placement* node);
};
