#pragma once

#include "graphics/image16.h"
#include "graphics/image32.h"
#include "graphics/sprite.h"

// A sprite with an image of its own, of a given size, that the text windows draw into. Sprite and image are
// one object: releasing the image releases the sprite. A release that leaves references takes the sprite
// out of the tree; the last one deletes both. Destroy is such a release, so a sprite whose image is still
// held leaves the tree and lives on until its last holder releases it.
template <class ImageType>
class CanvasSprite : public Sprite {
 public:
  // Every pixel transparent black, the cell the whole image, the whole image dirty.
  CanvasSprite(int width, int height);

  // The canvas sprite's release.
  int Destroy() override { return canvas_.Release(); }

  ImageType& CanvasImage() { return canvas_; }

 private:
  class EmbeddedImage : public ImageType {
   public:
    explicit EmbeddedImage(CanvasSprite& owner) : owner_(owner) {}
    int Release() override { return owner_.ReleaseShared(); }
    int DropReference() { return --this->refCount_; }

   private:
    CanvasSprite& owner_;
  };

  int ReleaseShared();

  EmbeddedImage canvas_{*this};
};

using CanvasSprite16 = CanvasSprite<Image16>;
using CanvasSprite32 = CanvasSprite<Image32>;

extern template class CanvasSprite<Image16>;
extern template class CanvasSprite<Image32>;
