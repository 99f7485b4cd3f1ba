#pragma once

#include <vector>

#include "core/rect.h"
#include "graphics/hover_tracker.h"
#include "graphics/sprite_cell.h"

class Image;
class Sprite;

// One image button: a sprite of a picture showing its normal cell, or its highlighted cell while it is
// under the pointer, and the screen rectangle that picks it (right and bottom edges excluded).
struct ImageButton {
  int x = 0;  // where the sprite stands
  int y = 0;
  SpriteCell normal;
  SpriteCell highlighted;
  RECT hit{};
  bool enabled = true;  // a disabled button keeps its normal cell and is never chosen
};

// The buttons of one screen, in the order their hit rectangles are tried. The set owns the sprites and
// destroys them with itself, however the screen is left.
class ImageButtonSet {
 public:
  ImageButtonSet() = default;
  ~ImageButtonSet() { Clear(); }
  ImageButtonSet(const ImageButtonSet&) = delete;
  ImageButtonSet& operator=(const ImageButtonSet&) = delete;

  // A sprite of the picture on the button's normal cell, drawn with the blit flags, not attached yet;
  // answers its index.
  int Add(Image* picture, const ImageButton& button, unsigned flags);
  // Appends the button's sprite to g_Screen; AttachAll does so for every button, in index order.
  void Attach(int index);
  void AttachAll();
  // Destroys every sprite; the set is empty.
  void Clear();

  int Count() const { return static_cast<int>(buttons_.size()); }
  Sprite* At(int index) const { return buttons_[index].sprite; }
  // An empty rectangle makes a button unreachable (one that is hidden).
  void SetHit(int index, const RECT& hit) { hits_[index] = hit; }
  void SetVisible(bool visible);

  // Every button on its normal cell and the pointer forgotten, so that the next frame highlights the button
  // under the pointer afresh.
  void Reset();
  // The button under the pointer (-1 for none), which then shows its highlighted cell; the one lit before
  // goes back to its normal cell.
  int Track(int x, int y);
  // Frames until a left-button press over an enabled button, which answers its index, or, with back not -1,
  // a right-button press anywhere, which answers back.
  int WaitChoice(int back);

 private:
  struct Entry {
    Sprite* sprite = nullptr;
    SpriteCell normal;
    SpriteCell highlighted;
    bool enabled = true;
  };

  void Light(int index, bool on);

  std::vector<Entry> buttons_;
  std::vector<RECT> hits_;
  HoverTracker hover_;
  int lit_ = -1;
};
