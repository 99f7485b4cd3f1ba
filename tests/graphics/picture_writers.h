#pragma once

// PNG, JPEG and TIFF files written with the libraries themselves, for the decoders' tests. Samples are
// given a pixel at a time, counted from the top-left: one value a channel, at the file's sample depth.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using Samples = std::function<std::vector<int>(int x, int y)>;

struct PngSpec {
  PngSpec(int width, int height, int depth, int colourType, bool interlaced = false,
          std::vector<uint32_t> palette = {}, std::vector<uint8_t> paletteAlpha = {},
          std::vector<int> transparent = {}, std::string text = {})
      : width(width), height(height), depth(depth), colourType(colourType), interlaced(interlaced),
        palette(std::move(palette)), paletteAlpha(std::move(paletteAlpha)), transparent(std::move(transparent)),
        text(std::move(text)) {}

  int width;
  int height;
  int depth;
  int colourType;  // PNG_COLOR_TYPE_*
  bool interlaced;
  std::vector<uint32_t> palette;      // 0xRRGGBB
  std::vector<uint8_t> paletteAlpha;  // tRNS of a palette picture
  std::vector<int> transparent;       // tRNS of a grey (one value) or RGB (three) picture
  std::string text;                   // a tEXt chunk "Comment" with this text, when not empty
};
std::string WritePng(const PngSpec& spec, const Samples& samples);

// JCS_RGB (3 samples), JCS_GRAYSCALE (1) or JCS_CMYK (4), every component at full resolution.
std::string WriteJpeg(int width, int height, int colourSpace, bool progressive, const Samples& samples);

struct TiffSpec {
  TiffSpec(int width, int height, int bitsPerSample, int samplesPerPixel, int photometric, int rowsPerStrip = 0)
      : width(width), height(height), bitsPerSample(bitsPerSample), samplesPerPixel(samplesPerPixel),
        photometric(photometric), rowsPerStrip(rowsPerStrip) {}

  int width;
  int height;
  int bitsPerSample;
  int samplesPerPixel;
  int photometric;       // PHOTOMETRIC_*
  int rowsPerStrip;      // 0: the whole picture in one strip
  bool alpha = false;    // the last sample is unassociated alpha
  std::vector<uint16_t> red, green, blue;  // the colour map of a palette picture
};
// Written through a file in `folder`.
std::string WriteTiff(const std::string& folder, const TiffSpec& spec, const Samples& samples);
