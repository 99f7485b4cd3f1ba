#pragma once

#include <cstddef>

#include "graphics/packed_dib.h"

class Image;

// Decodes a JPEG held in memory into a 24-bit packed DIB (blue, green, red; bottom row first). Grey and
// colour pictures alike come out as RGB; pictures the library cannot give as RGB (CMYK) and pictures wider
// or taller than kMaxImageSide give none. Where the data end early the picture ends there: the library
// finishes with what it has (a trace line says so). A library error is shown in a "JPEG Library Error" box
// and gives no picture.
PackedDib DecodeJpeg(const void* data, size_t size);

// DecodeJpeg into a new 16-bit image (the caller owns it); null when there is no picture.
Image* DecodeJpegToImage16(const void* data, size_t size);
