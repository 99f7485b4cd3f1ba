/*
 * Ties a sprite to the image inside it: Destroy releases the image, whose Release leads back to
 * ReleaseShared.
 */
#include "graphics/canvas_sprite.h"

template <class ImageType>
CanvasSprite<ImageType>::CanvasSprite(int width, int height) : Sprite(nullptr, nullptr, 0) {
  canvas_.Create(width, height);
  canvas_.FillRect(nullptr, 0, 0);
  SpriteCell cell;
  cell.width = static_cast<int16_t>(width);
  cell.height = static_cast<int16_t>(height);
  cell.source = RECT{0, 0, width, height};
  SetCell(&cell);
  SetImage(&canvas_);
  canvas_.AddDirty(nullptr);
}

// Node::Destroy itself, not this class's override, which would come back here.
template <class ImageType>
int CanvasSprite<ImageType>::ReleaseShared() {
  // At count 1 this is the last release. At 3 the sprite leaves the tree and 2 is answered.
  if (canvas_.RefCount() <= 1) return Node::Destroy();
  Detach();
  return canvas_.DropReference();
}

template class CanvasSprite<Image16>;
template class CanvasSprite<Image32>;
