/*
 * Turns wide layout numbers into the 16-bit geometry sprites use and builds sprites with it.
 * PictureCell takes its source rectangle from ScreenRect, so both clamp alike.
 */
#include "script/scr_gui/screen_sprites.h"

#include <algorithm>
#include <cstdint>

#include "game/display_objects.h"
#include "graphics/screen.h"
#include "graphics/sprite.h"

namespace {

// Clamping before the cast keeps a large value from wrapping: 40000 becomes 32767, where a bare
// cast would give -25536.
int16_t Clamp16(long long value, long long low) {
  return static_cast<int16_t>(std::clamp<long long>(value, low, INT16_MAX));
}

}  // namespace

SpriteCell PictureCell(long long x, long long y, long long width, long long height) {
  SpriteCell cell;
  cell.width = Clamp16(width, 0);
  cell.height = Clamp16(height, 0);
  cell.source = ScreenRect(x, y, width, height);
  return cell;
}

RECT ScreenRect(long long x, long long y, long long width, long long height) {
  const int left = Clamp16(x, INT16_MIN);
  const int top = Clamp16(y, INT16_MIN);
  // A negative size counts as 0, so x 10 with width -5 gives an empty span from 10 to 10.
  return RECT{left, top, left + Clamp16(width, 0), top + Clamp16(height, 0)};
}

Sprite* MakeSprite(Image* picture, const SpriteCell* cell, int x, int y, unsigned flags) {
  auto* sprite = new Sprite(picture, cell, flags);
  sprite->SetPositionF(static_cast<float>(x), static_cast<float>(y));
  return sprite;
}

Sprite* AttachSprite(Image* picture, const SpriteCell* cell, int x, int y, unsigned flags) {
  Sprite* sprite = MakeSprite(picture, cell, x, y, flags);
  g_Screen->AddChild(sprite);
  return sprite;
}
