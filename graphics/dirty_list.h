#pragma once

#include <memory>

#include "core/rect.h"

// The rectangles a canvas repaints at its next paint. In the merging mode (0, the only one the canvases use)
// everything added joins item 0, so a paint clears, redraws and copies one bounding rectangle.
class DirtyList {
 public:
  static constexpr int kCapacity = 500;

  DirtyList() { Reset(0); }

  // Mode word as given, no items, item 0 empty.
  void Reset(int mode);
  // Merges the rectangle into item 0 (an empty one adds nothing); nothing once the list is full.
  void Add(const RECT& rect);

  int Count() const { return count_; }
  int Mode() const { return mode_; }
  RECT& Item(int index) { return items_[index]; }

 private:
  int capacity_ = kCapacity;
  int count_ = 0;
  std::unique_ptr<RECT[]> items_ = std::make_unique<RECT[]>(kCapacity);
  int mode_ = 0;
};
