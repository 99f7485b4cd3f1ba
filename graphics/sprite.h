#pragma once

#include <cstdint>

#include "graphics/blit_params.h"
#include "graphics/draw_node.h"
#include "graphics/sprite_cell.h"

class Image;

// The drawable of the display tree: one cell of an image at its position, composed through its blit
// parameters. Only where the position lands follows the transforms above it; the image is never rotated or
// scaled. The sprite holds no reference to the image: whoever gives it one keeps it alive while it is shown.
class Sprite : public DrawNode {
 public:
  // The cell is copied; without one it covers the whole image (all 0 without an image). Blit flags as given,
  // level 32; placed at (0, 0), which marks it moved.
  Sprite(Image* image, const SpriteCell* cell, unsigned flags);

  // Shows another image with the same cell.
  void SetImage(Image* image);
  // Copies the cell; null covers the whole image. Answers 0 and changes nothing for null without an image,
  // else 1.
  int SetCell(const SpriteCell* cell);
  // Copies the cell out (nothing for null).
  void GetCell(SpriteCell* out) const;
  Image* GetImage() const { return image_; }

  // The cell's source rectangle placed at the new rectangle, within the context's clip; nothing while
  // hidden or without an image.
  void Draw(DrawContext* context) override;
  // NODE_HITTEST (a: POINT* in the parent's coordinates, b: Node** result): a visible sprite with an image
  // that covers the point sets the result, answers 1 and leaves the point relative to its top-left corner;
  // otherwise answers 0 with the point as given. NODE_COLLECTDIRTY marks the sprite changed when its image
  // has a dirty part; with only that change, just the part showing the image's dirty rectangle is
  // repainted. NODE_COMMITDIRTY also empties the image's dirty rectangle. Other codes as a drawable.
  int OnMessage(int code, intptr_t a, intptr_t b) override;
  // Where the position lands through the traversal's matrix, minus the cell's origin, the cell's size
  // (16-bit arithmetic); nothing while hidden.
  void GetDrawRect(Canvas* canvas, RECT* out) override;

  BlitParams blit;  // the game sets the fields a mode needs before it shows the sprite in that mode

 protected:
  void AddChangedRect(DirtyList& list, const RECT& drawn) override;

 private:
  int HitTest(POINT& point, Node*& result);

  Image* image_ = nullptr;
  SpriteCell cell_;
};
