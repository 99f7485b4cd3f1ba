#pragma once

#include <string>

#include "tools/sample_data/canvas.h"

// Writes a picture in the formats the game reads. Channels are rounded to 8 bits with a little ordered
// noise so that gradients do not band. Each throws std::runtime_error when the file cannot be written.

// 8-bit RGBA (alpha 255 opaque) or, with alpha false, RGB.
void WritePng(const std::string& path, const Canvas& canvas, bool alpha = true);
// Baseline RGB at the quality given (0 to 100); the picture is taken as opaque.
void WriteJpeg(const std::string& path, const Canvas& canvas, int quality = 92);
// 8-bit RGB in LZW-coded strips.
void WriteTiff(const std::string& path, const Canvas& canvas);
// 24-bit BMP, bottom row first.
void WriteBmp(const std::string& path, const Canvas& canvas);
