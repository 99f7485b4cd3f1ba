/*
 * Keeps one bounding rectangle, item 0, that grows with each added rectangle.
 */
#include "graphics/dirty_list.h"

void DirtyList::Reset(int mode) {
  mode_ = mode;
  count_ = 0;
  items_[0] = RECT{};
}

void DirtyList::Add(const RECT& rect) {
  if (count_ >= capacity_) return;
  UnionRect(items_[0], items_[0], rect);
  count_ = 1;
}
