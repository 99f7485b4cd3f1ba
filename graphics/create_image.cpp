/*
 * Allocates the image class for a pixel depth, null for an unsupported one.
 */
#include "graphics/image.h"
#include "graphics/image16.h"
#include "graphics/image32.h"

Image* CreateImage(int bits) {
  switch (bits) {
    case 16: return new Image16;
    case 32: return new Image32;
    default: return nullptr;
  }
}
