/*
 * Converts row by row, asking the image for each row's address instead of stepping by a source
 * pitch; every 2 input bytes become 4.
 */
#include "graphics/widen16.h"

#include "core/little_endian.h"
#include "graphics/image.h"
#include "graphics/pixel_convert.h"

void Widen16To32(const Image& source, int x, int y, int width, int rows, uint8_t* out, int pitch) {
  for (int j = 0; j < rows; ++j, out += pitch) {
    const uint8_t* in = source.PixelAddress(x, y + j);
    for (int i = 0; i < width; ++i) WriteLe32(out + 4 * i, Pixel16To32(ReadLe16(in + 2 * i)));
  }
}
