/*
 * Writes small TIFFs, decodes them from memory and compares the packed DIBs that come back with
 * values worked out from the same coordinates that made the samples. Damaged files come from one
 * good file, by patching a directory field in place or by cutting off its end, and must give no
 * picture or one of full height. The last test drives the in-memory reader directly, with calls
 * that build on the position the previous call left.
 */
#include "graphics/decode_tiff.h"

#include <gtest/gtest.h>
#include <tiffio.h>

#include <string>

#include "core/little_endian.h"
#include "graphics/tiff_memory.h"
#include "host/trace.h"
#include "tests/graphics/dib_reading.h"
#include "tests/graphics/picture_writers.h"
#include "tests/support/temp_dir.h"

namespace {

PackedDib Decode(const std::string& file) { return DecodeTiff(file.data(), file.size()); }

// Sets the value of a SHORT or LONG field of the first directory of a little-endian TIFF.
std::string WithField(std::string file, uint16_t tag, uint32_t value) {
  // The string is this function's own copy, so the caller can patch one good file many times over.
  auto* bytes = reinterpret_cast<uint8_t*>(file.data());
  // Bytes 4 to 7 of the header hold the offset of the first directory: a 2-byte entry count, then
  // 12-byte entries with the tag at 0, the type at 2 and the value at 8. Entry 1 thus starts at
  // ifd + 14.
  const uint32_t ifd = ReadLe32(bytes + 4);
  const uint16_t count = ReadLe16(bytes + ifd);
  for (uint16_t i = 0; i < count; ++i) {
    uint8_t* entry = bytes + ifd + 2 + 12 * i;
    if (ReadLe16(entry) != tag) continue;
    // A SHORT fills the low two bytes of the value word, so just those are replaced. Where a field
    // has more values than fit in 4 bytes, the word is the offset of their list, and the patch
    // redirects the list.
    if (ReadLe16(entry + 2) == TIFF_SHORT)
      WriteLe16(entry + 8, static_cast<uint16_t>(value));
    else
      WriteLe32(entry + 8, value);
  }
  // A tag the directory lacks leaves the file as it was, without a failure.
  return file;
}

// With scale 257 a byte value fills 16 bits (255 * 257 = 65535); with scale 1 the map stays within
// 0 to 255. The offset wraps: entry 255 at offset 1 is 0.
std::vector<uint16_t> Map(uint16_t scale, int offset) {
  std::vector<uint16_t> map(256);
  for (int j = 0; j < 256; ++j) map[static_cast<size_t>(j)] = static_cast<uint16_t>(((j + offset) & 0xFF) * scale);
  return map;
}

TEST(DecodeTiff, LayoutsGiveTheirDibs) {
  TempDir dir;
  TiffSpec palette16{3, 5, 8, 1, PHOTOMETRIC_PALETTE, 2};
  // Different offsets keep red, green and blue apart, so a swapped channel shows in the table.
  palette16.red = Map(257, 0);
  palette16.green = Map(257, 1);
  palette16.blue = Map(257, 2);
  TiffSpec palette8 = palette16;
  // The same colours with no value above 255: the high bytes are all 0, yet the expected table
  // equals that of the 16-bit map.
  palette8.red = Map(1, 0);
  palette8.green = Map(1, 1);
  palette8.blue = Map(1, 2);
  TiffSpec palette4{5, 5, 4, 1, PHOTOMETRIC_PALETTE};
  for (uint16_t j = 0; j < 16; ++j) {
    palette4.red.push_back(static_cast<uint16_t>(257 * j));
    palette4.green.push_back(static_cast<uint16_t>(257 * 2 * j));
    palette4.blue.push_back(65535);
  }
  TiffSpec rgba{3, 5, 8, 4, PHOTOMETRIC_RGB, 2};
  rgba.alpha = true;
  // With 3 columns and 5 rows the indices run to 40 * 4 + 2 = 162: they fit in a byte and no two
  // pixels share one.
  const auto index = [](int x, int y) { return std::vector<int>{40 * y + x}; };
  const auto rgb = [](int x, int y) { return std::vector<int>{x, y, 9}; };
  const auto grey = [](int j) { return static_cast<uint32_t>(j) * 0x010101; };
  struct Case {
    const char* what;
    TiffSpec spec;
    Samples samples;
    int bits;
    std::function<uint32_t(uint32_t)> table;  // entry j as 0xRRGGBB; null: no table
    std::function<uint32_t(int, int)> pixel;
  } cases[] = {
      {"palette, 16-bit map", palette16, index, 8, [](uint32_t j) { return j << 16 | ((j + 1) & 0xFF) << 8 | ((j + 2) & 0xFF); },
       [](int x, int y) { return static_cast<uint32_t>(40 * y + x); }},
      {"palette, 8-bit map", palette8, index, 8, [](uint32_t j) { return j << 16 | ((j + 1) & 0xFF) << 8 | ((j + 2) & 0xFF); },
       [](int x, int y) { return static_cast<uint32_t>(40 * y + x); }},
      {"palette, 4 bits, through the RGBA reader", palette4, [](int x, int y) { return std::vector<int>{(x + 3 * y) % 16}; }, 32,
       nullptr, [](int x, int y) {
         // At (1, 1) j is 4, which gives 0xFF0408FF: top byte FF, red 4, green 8, blue 255.
         const uint32_t j = static_cast<uint32_t>((x + 3 * y) % 16);
         return 0xFF0000FFu | j << 16 | 2 * j << 8;
       }},
      {"grey, black is zero", {3, 5, 8, 1, PHOTOMETRIC_MINISBLACK, 2}, index, 8, grey,
       [](int x, int y) { return static_cast<uint32_t>(40 * y + x); }},
      {"grey, white is zero", {3, 5, 8, 1, PHOTOMETRIC_MINISWHITE, 2}, index, 8,
       [&](uint32_t j) { return grey(255 - static_cast<int>(j)); }, [](int x, int y) { return static_cast<uint32_t>(40 * y + x); }},
      {"RGB, the last strip short", {3, 5, 8, 3, PHOTOMETRIC_RGB, 2}, rgb, 24, nullptr,
       [](int x, int y) { return static_cast<uint32_t>(x << 16 | y << 8 | 9); }},
      {"RGBA", rgba, [](int x, int y) { return std::vector<int>{x, y, 9, 60 * x}; }, 32, nullptr,
       [](int x, int y) { return static_cast<uint32_t>(60 * x) << 24 | static_cast<uint32_t>(x << 16 | y << 8 | 9); }},
      {"1-bit, through the RGBA reader", {9, 5, 1, 1, PHOTOMETRIC_MINISBLACK}, [](int x, int y) { return std::vector<int>{(x + y) & 1}; },
       32, nullptr, [](int x, int y) { return (x + y) & 1 ? 0xFFFFFFFFu : 0xFF000000u; }},
      {"16-bit RGB, through the RGBA reader", {3, 5, 16, 3, PHOTOMETRIC_RGB},
       [](int x, int y) { return std::vector<int>{257 * x, 257 * y, 257 * 9}; }, 32, nullptr,
       [](int x, int y) { return 0xFF000000u | static_cast<uint32_t>(x << 16 | y << 8 | 9); }},
  };
  for (const Case& c : cases) {
    const PackedDib dib = Decode(WriteTiff(dir.Path(), c.spec, c.samples));
    ASSERT_TRUE(dib) << c.what;
    const DibLayout layout = LayoutOf(dib);
    EXPECT_EQ(layout.header.bitCount, c.bits) << c.what;
    EXPECT_EQ(layout.header.height, c.spec.height) << c.what << ": bottom row first";
    EXPECT_EQ(layout.header.xPelsPerMeter, 2834);
    // Row padding does not count here: 3 pixels of 24 bits in 5 rows give 45 bytes, although a row
    // of 9 bytes takes 12 in memory.
    EXPECT_EQ(layout.header.sizeImage, static_cast<uint32_t>(c.spec.width * c.bits * c.spec.height / 8));
    EXPECT_EQ(layout.colourCount, c.table ? 256u : 0u) << c.what;
    for (uint32_t j = 0; c.table && j < 256; ++j) ASSERT_EQ(DibColour(layout, j), c.table(j)) << c.what << " entry " << j;
    for (int y = 0; y < c.spec.height; ++y)
      for (int x = 0; x < c.spec.width; ++x)
        ASSERT_EQ(DibPixel(layout, x, y), c.pixel(x, y)) << c.what << " at " << x << "," << y;
  }
}

TEST(DecodeTiff, BadFilesGiveNoPictureOrThePartThatIsThere) {
  TempDir dir;
  host::TraceCapture trace;
  const std::string good = WriteTiff(dir.Path(), {4, 6, 8, 3, PHOTOMETRIC_RGB, 1}, [](int x, int y) { return std::vector<int>{x, y, 1}; });
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"not a TIFF", "this is not a picture"},
      {"the header alone", good.substr(0, 8)},
      {"width 0", WithField(good, TIFFTAG_IMAGEWIDTH, 0)},
      {"width past the limit", WithField(good, TIFFTAG_IMAGEWIDTH, 16385)},
      {"height past the limit", WithField(good, TIFFTAG_IMAGELENGTH, 100000)},
      {"a strip past the data", WithField(good, TIFFTAG_STRIPOFFSETS, 0x7FFFFFF0)},
  };
  for (const auto& c : cases) EXPECT_FALSE(Decode(c.file)) << c.what;
  // An empty string still has a non-null pointer, so the null one needs its own call.
  EXPECT_FALSE(DecodeTiff(nullptr, 0));

  // Strips cut away at the end: the rows that are there, or nothing; never past the data.
  for (size_t cut = good.size() / 2; cut < good.size(); cut += 7) {
    // The cut copy is a string of exactly that length, so the decoder is told the shortened size
    // and the missing bytes lie outside the block.
    const PackedDib dib = Decode(good.substr(0, cut));
    if (dib) {
      // A picture made from part of the file keeps the full 6 rows, not a shorter height.
      EXPECT_EQ(LayoutOf(dib).rows, 6);
    }
  }
}

TEST(TiffMemory, ReadsAndSeeksStayInsideTheData) {
  const uint8_t data[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  TiffMemory memory{data, 10, 10, 0};
  uint8_t out[16] = {};
  EXPECT_EQ(TiffMemoryRead(memory, out, 4), 4);
  EXPECT_EQ(memory.position, 4u);
  EXPECT_EQ(memory.remaining, 6u);
  // Six bytes are left, so data[4] to data[9] land in out[0] to out[5]; the 0 reports the short
  // read, and the position still moves to the end.
  EXPECT_EQ(TiffMemoryRead(memory, out, 8), 0) << "more than remains";
  EXPECT_EQ(out[5], 9) << "what was left is copied";
  EXPECT_EQ(memory.position, 10u);
  EXPECT_EQ(memory.remaining, 0u);

  // Whence 0, 1 and 2 count from the start, the current position and the end. The rows run in
  // order on one reader: -1 from the end leaves 9, and -20 from there would be -11 but stops at 0.
  // INT64_MAX from 10 would overflow a plain sum and must stop at 10.
  const struct {
    int64_t offset;
    int whence;
    uint64_t position;
  } seeks[] = {{3, 0, 3},   {2, 1, 5},   {-1, 2, 9},  {-20, 1, 0}, {50, 0, 10},
               {INT64_MAX, 1, 10}, {INT64_MIN, 2, 0}, {-3, 0, 0}};
  for (const auto& s : seeks) {
    EXPECT_EQ(TiffMemorySeek(memory, s.offset, s.whence), s.position) << s.offset << " from " << s.whence;
    EXPECT_EQ(memory.remaining, 10 - s.position);
  }
}

}  // namespace
