/*
 * Encodes small test pictures as PNG, JPEG and TIFF through the usual libraries and returns the
 * file's bytes as a string. A callback supplies the samples of each pixel, and one row packer
 * turns them into the layout the encoders take. PNG and JPEG are written to memory, whereas TIFF
 * goes through a file in the given folder that is read back after closing. In all three, the
 * properties of the picture must be set before the first row is written.
 */
#include "tests/graphics/picture_writers.h"

#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <jpeglib.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace {

// One row of samples packed at `depth` bits, big-endian at 16 as PNG and TIFF store them.
std::string PackRow(int width, int y, int channels, int depth, const Samples& samples) {
  // Rounds up to whole bytes: 3 one-channel pixels of 1 bit need (3 + 7) / 8 = 1 byte.
  std::string row((static_cast<size_t>(width) * channels * depth + 7) / 8, '\0');
  size_t bit = 0;
  for (int x = 0; x < width; ++x) {
    const std::vector<int> s = samples(x, y);
    for (int c = 0; c < channels; ++c, bit += depth) {
      // at() throws if the callback returns fewer samples than there are channels.
      const unsigned v = static_cast<unsigned>(s.at(static_cast<size_t>(c)));
      if (depth == 16) {
        row[bit / 8] = static_cast<char>(v >> 8);
        row[bit / 8 + 1] = static_cast<char>(v);
      } else if (depth == 8) {
        row[bit / 8] = static_cast<char>(v);
      } else {
        // The first sample takes the highest bits: at depth 2 the third one starts at bit 4 and is
        // shifted left by 8 - 2 - 4 = 2. Depths of 1, 2 and 4 divide 8, so a sample never
        // straddles two bytes.
        row[bit / 8] = static_cast<char>(row[bit / 8] | (v & ((1u << depth) - 1)) << (8 - depth - bit % 8));
      }
    }
  }
  return row;
}

void AppendPng(png_structp png, png_bytep data, size_t length) {
  // The I/O pointer is the output string that WritePng registers together with this function.
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(data), length);
}

int PngChannels(int colourType) {
  switch (colourType) {
    case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
    case PNG_COLOR_TYPE_RGB: return 3;
    case PNG_COLOR_TYPE_RGB_ALPHA: return 4;
    // Grey and palette images both have one sample per pixel.
    default: return 1;
  }
}

}  // namespace

std::string WritePng(const PngSpec& spec, const Samples& samples) {
  std::string out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  if (setjmp(png_jmpbuf(png))) throw std::runtime_error("png write");
  png_set_write_fn(png, &out, AppendPng, nullptr);
  png_set_IHDR(png, info, static_cast<png_uint_32>(spec.width), static_cast<png_uint_32>(spec.height), spec.depth,
               spec.colourType, spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  std::vector<png_color> palette;
  for (uint32_t c : spec.palette)
    palette.push_back({static_cast<png_byte>(c >> 16), static_cast<png_byte>(c >> 8), static_cast<png_byte>(c)});
  if (!palette.empty()) png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
  png_color_16 colour{};
  // One value names a transparent grey level and three name a transparent RGB colour.
  if (!spec.transparent.empty()) {
    colour.gray = static_cast<png_uint_16>(spec.transparent[0]);
    if (spec.transparent.size() == 3) {
      colour.red = static_cast<png_uint_16>(spec.transparent[0]);
      colour.green = static_cast<png_uint_16>(spec.transparent[1]);
      colour.blue = static_cast<png_uint_16>(spec.transparent[2]);
    }
    png_set_tRNS(png, info, nullptr, 0, &colour);
  }
  // The list may be shorter than the palette; PNG treats the remaining entries as opaque.
  if (!spec.paletteAlpha.empty())
    png_set_tRNS(png, info, spec.paletteAlpha.data(), static_cast<int>(spec.paletteAlpha.size()), nullptr);
  png_text text{};
  if (!spec.text.empty()) {
    text.compression = PNG_TEXT_COMPRESSION_NONE;
    text.key = const_cast<char*>("Comment");
    text.text = const_cast<char*>(spec.text.c_str());
    png_set_text(png, info, &text, 1);
  }
  // Writes the chunks that belong before the pixels, so the palette, transparency and text must be
  // set by now.
  png_write_info(png, info);
  std::vector<std::string> rows;
  std::vector<png_bytep> pointers;
  for (int y = 0; y < spec.height; ++y) rows.push_back(PackRow(spec.width, y, PngChannels(spec.colourType), spec.depth, samples));
  // A separate loop, because growing the vector may move its strings, and a short string keeps its
  // bytes inside the object, so pointers taken earlier could dangle.
  for (std::string& r : rows) pointers.push_back(reinterpret_cast<png_bytep>(r.data()));
  // Takes the whole image at once and makes the seven Adam7 passes itself when interlacing is on.
  png_write_image(png, pointers.data());
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

std::string WriteJpeg(int width, int height, int colourSpace, bool progressive, const Samples& samples) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager must be in place before the compressor is created, since creation can
  // already report errors.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  // Given a null buffer, the library allocates one with malloc and enlarges it as needed.
  // Ownership stays with the caller.
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.in_color_space = static_cast<J_COLOR_SPACE>(colourSpace);
  info.input_components = colourSpace == JCS_GRAYSCALE ? 1 : colourSpace == JCS_CMYK ? 4 : 3;
  // Chooses the colour space of the file from in_color_space, so that field must be set first. It
  // also resets the other parameters, so the changes below have to follow it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, 100, TRUE);
  // Sampling factors of 1 keep every component at full resolution. By default YCbCr colour is
  // halved both ways, and neighbouring pixels would blend.
  for (int c = 0; c < info.num_components; ++c) info.comp_info[c].h_samp_factor = info.comp_info[c].v_samp_factor = 1;
  if (progressive) jpeg_simple_progression(&info);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < height; ++y) {
    std::string row = PackRow(width, y, info.input_components, 8, samples);
    JSAMPROW pointer = reinterpret_cast<JSAMPROW>(row.data());
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  jpeg_finish_compress(&info);
  // The buffer and size are final only after jpeg_finish_compress, and the bytes must be copied
  // out before the buffer is freed.
  std::string out(reinterpret_cast<const char*>(buffer), size);
  jpeg_destroy_compress(&info);
  // jpeg_destroy_compress does not release the memory destination's buffer.
  std::free(buffer);
  return out;
}

std::string WriteTiff(const std::string& folder, const TiffSpec& spec, const Samples& samples) {
  // The name is fixed, so another call with the same folder overwrites the previous fixture.
  const std::string path = folder + "/fixture.tif";
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  if (tiff == nullptr) throw std::runtime_error("tiff open");
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, spec.width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, spec.height);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, spec.bitsPerSample);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, spec.samplesPerPixel);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, spec.photometric);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  // Zero or less puts the whole image into a single strip.
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, spec.rowsPerStrip > 0 ? spec.rowsPerStrip : spec.height);
  // Marks one of the samples already counted in samplesPerPixel as alpha that is not multiplied
  // into the colours.
  if (spec.alpha) {
    const uint16_t extra = EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &extra);
  }
  // libtiff reads 1 << bitsPerSample entries from each of the three tables, so they must be full
  // length and the bit depth must be set beforehand.
  if (!spec.red.empty())
    TIFFSetField(tiff, TIFFTAG_COLORMAP, spec.red.data(), spec.green.data(), spec.blue.data());
  for (int y = 0; y < spec.height; ++y) {
    std::string row = PackRow(spec.width, y, spec.samplesPerPixel, spec.bitsPerSample, samples);
    if (spec.bitsPerSample == 16)  // TIFF of this machine's order: little-endian samples
      for (size_t i = 0; i + 1 < row.size(); i += 2) std::swap(row[i], row[i + 1]);
    if (TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) < 0) throw std::runtime_error("tiff row");
  }
  // Closing writes out the remaining data and the directory, so the file is complete only after
  // this and can then be read back.
  TIFFClose(tiff);
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}
