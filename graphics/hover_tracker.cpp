/*
 * Follows the pointer from frame to frame: the point is tested against the rectangles, and the
 * result, compared with the last one, decides whether the selection changes.
 */
#include "graphics/hover_tracker.h"

#include "graphics/placement.h"

int HoverTracker::Update(const RECT* rects, int count, int x, int y, Placement* node) {
  if (node) {
    POINT point{x, y};
    node->ToLocal(&point, 1);
    x = point.x;
    y = point.y;
  }
  changed = 0;
  hit = FindRectAt(rects, count, x, y);
  if (hit != -1) {
    if (hit == previous_hit && x == last_x && y == last_y) return selection;
    previous_selection = selection;
    changed = hit != selection ? 1 : 0;
    selection = hit;
    previous_hit = hit;  // the point is not stored: a pointer at rest keeps taking the selection back
    return hit;
  }
  // Runs once on leaving, so a selection the caller sets afterwards survives while the pointer
  // stays outside. The initial -2 passes too: a first update outside clears the selection.
  if (previous_hit != -1) {
    previous_selection = selection;
    previous_hit = -1;
    changed = 1;
    selection = -1;
  }
  last_x = x;
  last_y = y;
  return selection;
}
