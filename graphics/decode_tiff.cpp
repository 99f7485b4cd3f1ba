/*
 * Opens the caller's bytes as a TIFF through libtiff's client callbacks, which move a shared
 * TiffMemory cursor, and turns the picture into a bottom-up DIB. DecodeTiff gathers the tags into
 * TiffFields and checks the sides, and ReadsByStrips then picks the path. ReadStrips copies plain
 * 8-bit samples itself and keeps a palette or grey picture at 8 bits, while ReadRgba lets the
 * library convert the rest to 32 bits. Both build their header with HeaderFor and answer an empty
 * DIB on failure.
 */
#include "graphics/decode_tiff.h"

#include <tiffio.h>

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <new>
#include <memory>
#include <utility>

#include "core/diagnostics.h"
#include "graphics/image_limits.h"
#include "graphics/tiff_memory.h"

namespace {

// The handle is the address of DecodeTiff's local TiffMemory, handed back by libtiff on each
// callback.
TiffMemory& Memory(thandle_t handle) { return *static_cast<TiffMemory*>(handle); }

tmsize_t Read(thandle_t handle, void* buffer, tmsize_t length) { return TiffMemoryRead(Memory(handle), buffer, length); }
tmsize_t Write(thandle_t, void*, tmsize_t) { return 0; }
toff_t Seek(thandle_t handle, toff_t offset, int whence) {
  return TiffMemorySeek(Memory(handle), static_cast<int64_t>(offset), whence);
}
// Nothing to release: the bytes belong to DecodeTiff's caller and the cursor to DecodeTiff.
int Close(thandle_t) { return 0; }
toff_t Size(thandle_t handle) { return Memory(handle).size; }
// Answering 0 tells libtiff that there is no mapping, so it goes through Read and Seek instead.
int Map(thandle_t, void**, toff_t*) { return 0; }
void Unmap(thandle_t, void*, toff_t) {}

// Messages longer than 511 characters are cut to fit the buffer.
void TraceError(const char* module, const char* format, va_list arguments) {
  char text[512];
  std::vsnprintf(text, sizeof text, format, arguments);
  DebugPrintf("libtiff: %s: %s\n", module != nullptr ? module : "", text);
}

struct TiffCloser {
  void operator()(TIFF* tiff) const { TIFFClose(tiff); }
};

// The initial values stand for tags the library has no value for. A side left at 0 is refused
// later, and photometric 0 is the white-is-zero code.
struct TiffFields {
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t rowsPerStrip = 0;
  uint16_t bitsPerSample = 1;
  uint16_t samplesPerPixel = 1;
  uint16_t photometric = 0;
  uint16_t planar = PLANARCONFIG_CONTIG;
};

bool IsGrey(uint16_t photometric) {
  return photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE;
}

// The layouts read strip by strip: 8 bits a sample, interleaved, one palette or grey sample, or RGB with
// or without a fourth sample.
bool ReadsByStrips(TIFF* tiff, const TiffFields& f) {
  // A no here is not a failure: tiles, separate planes and other depths go to ReadRgba.
  if (TIFFIsTiled(tiff) || f.planar != PLANARCONFIG_CONTIG || f.bitsPerSample != 8) return false;
  if (f.samplesPerPixel == 1) return f.photometric == PHOTOMETRIC_PALETTE || IsGrey(f.photometric);
  return f.photometric == PHOTOMETRIC_RGB && (f.samplesPerPixel == 3 || f.samplesPerPixel == 4);
}

DibHeader HeaderFor(const TiffFields& f, int bits) {
  DibHeader header;
  header.width = static_cast<int32_t>(f.width);
  header.height = static_cast<int32_t>(f.height);
  header.bitCount = static_cast<uint16_t>(bits);
  // The product is taken in 64 bits because the count of bits can pass 32 bits before the division
  // by 8.
  header.sizeImage = static_cast<uint32_t>(uint64_t{f.width} * static_cast<uint64_t>(bits) * f.height / 8);
  header.xPelsPerMeter = header.yPelsPerMeter = 2834;  // 72 dots an inch
  return header;
}

// The colour table of an 8-bit picture: the colour map, taken as 16-bit when any entry is 256 or more, or
// the grey ramp of its photometric interpretation.
bool FillColourTable(TIFF* tiff, const TiffFields& f, uint8_t* table) {
  if (IsGrey(f.photometric)) {
    for (int j = 0; j < 256; ++j, table += 4)
      table[0] = table[1] = table[2] = static_cast<uint8_t>(f.photometric == PHOTOMETRIC_MINISBLACK ? j : 255 - j);
    return true;
  }
  uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
  // The three arrays belong to the library and must not be freed. They hold 256 entries each
  // because only 8-bit samples get here.
  if (!TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue) || red == nullptr) return false;
  bool wide = false;
  for (int j = 0; j < 256; ++j) wide = wide || red[j] > 255 || green[j] > 255 || blue[j] > 255;
  // In a 16-bit map 32768 becomes 127. A map holding only 8-bit values must skip the scaling,
  // which would turn 200 into 0.
  const auto scale = [wide](uint16_t v) { return static_cast<uint8_t>(wide ? v * 255u / 65535u : v & 0xFF); };
  for (int j = 0; j < 256; ++j, table += 4) {
    table[0] = scale(blue[j]);
    table[1] = scale(green[j]);
    table[2] = scale(red[j]);
  }
  return true;
}

PackedDib ReadStrips(TIFF* tiff, const TiffFields& f) {
  const int p = f.samplesPerPixel;
  const uint64_t scanline = TIFFScanlineSize64(tiff);
  // The loops below step by scanline but index by width × p, so the two must agree: 10 pixels of 3
  // samples need exactly 30 bytes.
  if (scanline != uint64_t{f.width} * static_cast<uint64_t>(p)) return {};
  const int bits = 8 * p;
  PackedDib dib = PackedDib::Make(HeaderFor(f, bits), bits == 8 ? 256 : 0);
  if (!dib || (bits == 8 && !FillColourTable(tiff, f, dib.Colours()))) return {};

  // A missing or oversized count means one strip for the whole picture. This also bounds the
  // buffer and keeps the row loop's step above 0.
  const uint32_t rowsPerStrip = f.rowsPerStrip == 0 || f.rowsPerStrip > f.height ? f.height : f.rowsPerStrip;
  // Not cleared: only the rows a read fills are looked at.
  const std::unique_ptr<uint8_t[]> strip(new (std::nothrow) uint8_t[static_cast<size_t>(scanline) * rowsPerStrip]);
  if (!strip) return {};
  const int height = static_cast<int>(f.height);
  for (uint32_t row = 0; row < f.height; row += rowsPerStrip) {
    // The last strip may be shorter: 10 rows at 4 a strip are read as 4, 4 and 2.
    const uint32_t rows = std::min(rowsPerStrip, f.height - row);
    const tmsize_t got = TIFFReadEncodedStrip(tiff, TIFFComputeStrip(tiff, row, 0), strip.get(),
                                              static_cast<tmsize_t>(scanline * rows));
    if (got < 0) return {};
    // The rows of a strip that comes short stay 0.
    const uint32_t whole = static_cast<uint32_t>(static_cast<uint64_t>(got) / scanline);
    const uint8_t* in = strip.get();
    // A partly filled row is dropped: 95 bytes at 30 a row give 3 rows.
    for (uint32_t i = 0; i < std::min(rows, whole); ++i, in += scanline) {
      // TIFF rows run from the top and DIB rows from the bottom, so with a height of 10, picture
      // row 5 goes to memory row 4.
      uint8_t* out = dib.MemoryRow(height - 1 - static_cast<int>(row + i));
      if (p == 1) {
        std::memcpy(out, in, f.width);
        continue;
      }
      for (uint32_t x = 0; x < f.width; ++x, out += p) {
        const uint8_t* s = in + static_cast<size_t>(x) * p;
        out[0] = s[2];
        out[1] = s[1];
        out[2] = s[0];
        if (p == 4) out[3] = s[3];
      }
    }
  }
  return dib;
}

// Every other layout, through the library's RGBA reader, straight into the rows: its raster is bottom row
// first, one 32-bit word a pixel with red in the low byte, so only red and blue change places.
PackedDib ReadRgba(TIFF* tiff, const TiffFields& f) {
  char reason[1024];
  if (!TIFFRGBAImageOK(tiff, reason)) {
    DebugPrintf("libtiff: %s\n", reason);
    return {};
  }
  PackedDib dib = PackedDib::Make(HeaderFor(f, 32), 0);
  if (!dib) return {};
  uint8_t* pixels = dib.Pixels();
  // 32-bit rows need no padding, so the library's unbroken raster matches the DIB's layout. The
  // final 1 makes it stop at the first error.
  if (!TIFFReadRGBAImage(tiff, f.width, f.height, reinterpret_cast<uint32_t*>(pixels), 1)) return {};
  const size_t count = size_t{f.width} * f.height;
  for (size_t i = 0; i < count; ++i, pixels += 4) std::swap(pixels[0], pixels[2]);
  return dib;
}

}  // namespace

PackedDib DecodeTiff(const void* data, size_t size) {
  // These handlers are global to libtiff, not tied to one picture; they are set before the open so
  // that its errors are traced too.
  TIFFSetWarningHandler(nullptr);
  TIFFSetErrorHandler(TraceError);
  // Declared before the TIFF pointer so that it is destroyed after it: TIFFClose may still use the
  // callbacks.
  TiffMemory memory;
  memory.base = static_cast<const uint8_t*>(data);
  memory.size = memory.remaining = data != nullptr ? size : 0;
  const std::unique_ptr<TIFF, TiffCloser> tiff(
      TIFFClientOpen("", "ru", &memory, Read, Write, Seek, Close, Size, Map, Unmap));
  if (!tiff) return {};

  // libtiff writes through untyped pointers, so each field's width must match its tag: 32 bits for
  // the sides and rows per strip, 16 for the others.
  TiffFields f;
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_IMAGEWIDTH, &f.width);
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_IMAGELENGTH, &f.height);
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_BITSPERSAMPLE, &f.bitsPerSample);
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_SAMPLESPERPIXEL, &f.samplesPerPixel);
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_ROWSPERSTRIP, &f.rowsPerStrip);
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_PHOTOMETRIC, &f.photometric);
  TIFFGetFieldDefaulted(tiff.get(), TIFFTAG_PLANARCONFIG, &f.planar);
  // This must come before either reader, which narrow the sides to int and size their buffers from
  // them.
  if (!ImageSideInRange(f.width) || !ImageSideInRange(f.height)) return {};
  return ReadsByStrips(tiff.get(), f) ? ReadStrips(tiff.get(), f) : ReadRgba(tiff.get(), f);
}
