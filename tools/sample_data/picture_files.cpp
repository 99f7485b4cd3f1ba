/*
 * Encodes a Canvas as PNG, JPEG, TIFF or BMP. Every writer goes through the picture row by row and
 * gets its bytes from RowBytes, so rounding and noise are the same in all formats. PNG and JPEG
 * write into a file opened by Create, libtiff opens its own, and the BMP is put together in memory
 * and written in one go.
 */
#include "tools/sample_data/picture_files.h"

#include <jpeglib.h>
#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "tools/sample_data/bytes.h"
#include "tools/sample_data/shapes.h"

namespace {

// One row as 8-bit channels: red, green, blue and, with alpha, the opacity.
std::vector<uint8_t> RowBytes(const Canvas& canvas, int y, bool alpha) {
  std::vector<uint8_t> row;
  row.reserve(static_cast<size_t>(canvas.Width()) * (alpha ? 4 : 3));
  for (int x = 0; x < canvas.Width(); ++x) {
    const Rgba& c = canvas.At(x, y);
    // One value per pixel, shared by red, green and blue, so the noise changes brightness and does
    // not add coloured specks. It depends only on the position and a fixed seed.
    const float dither = Hash01(x, y, 7) - 0.5f;
    // With Hash01 between 0 and 1 the noise stays within 0.45 of a step. Pure black gives 0.05 to
    // 0.95 and remains 0, full white gives 255.05 to 255.95 and remains 255. A factor above 0.9
    // could push white to 256, which does not fit a byte.
    const auto byte = [dither](float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f + dither * 0.9f); };
    row.push_back(byte(c.r));
    row.push_back(byte(c.g));
    row.push_back(byte(c.b));
    // Opacity gets no noise, so evenly transparent areas stay even.
    if (alpha) row.push_back(static_cast<uint8_t>(Clamp01(c.a) * 255.0f + 0.5f));
  }
  return row;
}

// unique_ptr does not call its deleter for a null pointer, so a failed fopen never leads to
// fclose.
struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

std::unique_ptr<std::FILE, FileCloser> Create(const std::string& path) {
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw std::runtime_error("cannot write " + path);
  return file;
}

}  // namespace

void WritePng(const std::string& path, const Canvas& canvas, bool alpha) {
  const auto file = Create(path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  // libpng reports errors by jumping back to this point, so it has to be set before the first call
  // that writes. The throw then closes the file through its owner.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot encode " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, static_cast<png_uint_32>(canvas.Width()), static_cast<png_uint_32>(canvas.Height()), 8,
               alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < canvas.Height(); ++y) {
    std::vector<uint8_t> row = RowBytes(canvas, y, alpha);
    png_write_row(png, row.data());
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
}

void WriteJpeg(const std::string& path, const Canvas& canvas, int quality) {
  const auto file = Create(path);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file.get());
  info.image_width = static_cast<JDIMENSION>(canvas.Width());
  info.image_height = static_cast<JDIMENSION>(canvas.Height());
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults are chosen from in_color_space, so that must be set before this call, and the
  // quality after it, or the defaults would replace it.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  for (int y = 0; y < canvas.Height(); ++y) {
    std::vector<uint8_t> row = RowBytes(canvas, y, false);
    JSAMPROW pointer = row.data();
    jpeg_write_scanlines(&info, &pointer, 1);
  }
  // Writes out what is still buffered, so the file must be open until here; its owner closes it
  // when the function returns.
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
}

void WriteTiff(const std::string& path, const Canvas& canvas) {
  TIFF* tiff = TIFFOpen(path.c_str(), "w");
  if (tiff == nullptr) throw std::runtime_error("cannot write " + path);
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, canvas.Width());
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, canvas.Height());
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, 8);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, 3);
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, PHOTOMETRIC_RGB);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, COMPRESSION_LZW);
  TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP, 16);
  bool written = true;
  for (int y = 0; y < canvas.Height() && written; ++y) {
    std::vector<uint8_t> row = RowBytes(canvas, y, false);
    // The first row that fails ends the loop, and the error is thrown only after TIFFClose, so the
    // handle is released either way.
    written = TIFFWriteScanline(tiff, row.data(), static_cast<uint32_t>(y), 0) >= 0;
  }
  TIFFClose(tiff);
  if (!written) throw std::runtime_error("cannot encode " + path);
}

void WriteBmp(const std::string& path, const Canvas& canvas) {
  const uint32_t width = static_cast<uint32_t>(canvas.Width()), height = static_cast<uint32_t>(canvas.Height());
  // BMP rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16, a
  // width of 4 needs 12 and takes no padding.
  const uint32_t stride = (width * 3 + 3) & ~3u;
  std::string bytes;
  bytes += "BM";
  // 54 is the 14 bytes of the file header plus the 40 of the info header, and so also the offset
  // of the pixels.
  AppendLe32(bytes, 54 + stride * height);
  AppendLe32(bytes, 0);
  AppendLe32(bytes, 54);
  AppendLe32(bytes, 40);
  AppendLe32(bytes, width);
  AppendLe32(bytes, height);
  AppendLe16(bytes, 1);
  AppendLe16(bytes, 24);
  // Six info fields left at zero, among them the compression, where zero means plain uncompressed
  // pixels.
  for (int i = 0; i < 6; ++i) AppendLe32(bytes, 0);
  for (int y = canvas.Height() - 1; y >= 0; --y) {
    const std::vector<uint8_t> row = RowBytes(canvas, y, false);
    for (size_t i = 0; i < row.size(); i += 3) {
      // BMP stores blue first, so the channels are turned round.
      bytes.push_back(static_cast<char>(row[i + 2]));
      bytes.push_back(static_cast<char>(row[i + 1]));
      bytes.push_back(static_cast<char>(row[i]));
    }
    bytes.append(stride - width * 3, '\0');
  }
  WriteFile(path, bytes);
}
