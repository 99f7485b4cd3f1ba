#pragma once

#include "graphics/sprite_cell.h"

class Image;
class Sprite;

// The cell of width × height whose top-left corner is (x, y) in a picture. The numbers come from the layout
// file as well as from tables: each is kept within the 16 bits a sprite works in.
SpriteCell PictureCell(long long x, long long y, long long width, long long height);
// The screen rectangle of width × height at (x, y), within 16 bits the same way.
RECT ScreenRect(long long x, long long y, long long width, long long height);

// A sprite of the picture (the cell, or the whole picture when null) standing at (x, y) and drawn with the
// blit flags, appended to g_Screen above everything there.
Sprite* AttachSprite(Image* picture, const SpriteCell* cell, int x, int y, unsigned flags);
// The same, not attached yet.
Sprite* MakeSprite(Image* picture, const SpriteCell* cell, int x, int y, unsigned flags);
