#pragma once

#include <cstdint>

class Image;

// Widens width × rows pixels of a 16-bit image from (x, y), inside its bounds, to 32 bits (Pixel16To32)
// at out, rows pitch bytes apart.
void Widen16To32(const Image& source, int x, int y, int width, int rows, uint8_t* out, int pitch);
