/*
 * Checks the PNG decoder and the loaders built on it. Small pictures are written in memory from a
 * specification and a sample function, decoded to a DIB and compared pixel by pixel, colour table
 * included. Damaged files must give no picture and one error box, while a flaw in an optional
 * chunk only leaves a trace line. The last tests go through disk files and a pack archive, where
 * the loader picks the decoder by signature bytes and turns alpha into transparency. Boxes are
 * recorded across calls, so they are taken before and after the checks that count them.
 */
#include "graphics/decode_png.h"

#include <gtest/gtest.h>
#include <png.h>

#include <string>

#include "core/exception_handle.h"
#include "graphics/image32.h"
#include "graphics/image_ref.h"
#include "graphics/load_surface.h"
#include "host/message_box.h"
#include "host/trace.h"
#include "tests/graphics/dib_reading.h"
#include "tests/graphics/image_pixels.h"
#include "tests/graphics/picture_bytes.h"
#include "tests/graphics/picture_writers.h"
#include "tests/support/pack_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/pack_writer.h"

namespace {

PackedDib Decode(const std::string& file) { return DecodePng(file.data(), file.size()); }

class DecodePngTest : public ::testing::Test {
 protected:
  // Boxes left by an earlier test would spoil the tests that expect none or exactly one.
  void SetUp() override { host::TakeShownMessageBoxes(); }
};

// Every colour type and depth, 3 rows: the DIB's depth, colour table and every pixel.
TEST_F(DecodePngTest, ColourTypesAndDepthsGiveTheirDibs) {
  const std::vector<uint32_t> four = {0x102030, 0x405060, 0x708090, 0xA0B0C0};
  std::vector<uint32_t> sixteen;
  // No channel overflows into the next: the last entry is 15 times 0x0F, 0x0E and 0x0D, which
  // gives 0xE1D2C3.
  for (uint32_t i = 0; i < 16; ++i) sixteen.push_back(i * 0x0F0E0D);
  const auto same = [](int v) { return std::vector<int>{v}; };
  struct Case {
    const char* what;
    PngSpec spec;
    Samples samples;
    int bits;
    // Empty for 24 and 32 bits, where the header must then report 0 colours used.
    std::vector<uint32_t> table;  // the whole colour table expected
    // Its meaning follows the depth: an index into the table up to 8 bits, otherwise the colour
    // itself, so the pixel test and the table test together fix the visible colour of indexed
    // pictures.
    std::function<uint32_t(int, int)> pixel;  // an index, 0xRRGGBB or 0xAARRGGBB (alpha 255 opaque)
  };
  // Grey levels of low depth are spread over the whole range: 2 bits go in steps of 0x55 (3 * 85 =
  // 255), 4 bits in steps of 17 (15 * 17 = 255).
  std::vector<uint32_t> greyRamp(256), ramp4 = {0, 0x555555, 0xAAAAAA, 0xFFFFFF}, ramp16;
  for (uint32_t j = 0; j < 256; ++j) greyRamp[j] = j * 0x010101;
  for (uint32_t j = 0; j < 16; ++j) ramp16.push_back(j * 17 * 0x010101);
  // Odd widths bring in partly used bytes and row padding: 33 pixels of 1 bit take 5 bytes in a
  // DIB row of 8. Two-bit pictures come out at 8 bits but keep a table of four. Samples of 16 bits
  // lose their low byte without rounding, so 0x30FF must give 0x30, not 0x31. The 9 by 9
  // interlaced picture reaches past the 8 by 8 pattern of the interlacing passes.
  const Case cases[] = {
      {"palette, 1 bit, 33 wide", {33, 3, 1, PNG_COLOR_TYPE_PALETTE, false, {0x123456, 0xFEDCBA}},
       [&](int x, int y) { return same((x + y) & 1); }, 1, {0x123456, 0xFEDCBA},
       [](int x, int y) { return static_cast<uint32_t>((x + y) & 1); }},
      {"palette, 2 bits", {5, 3, 2, PNG_COLOR_TYPE_PALETTE, false, four}, [&](int x, int y) { return same((x + y) % 4); },
       8, four, [](int x, int y) { return static_cast<uint32_t>((x + y) % 4); }},
      {"palette, 4 bits", {9, 3, 4, PNG_COLOR_TYPE_PALETTE, false, sixteen},
       [&](int x, int y) { return same((x + 2 * y) % 16); }, 4, sixteen,
       [](int x, int y) { return static_cast<uint32_t>((x + 2 * y) % 16); }},
      {"palette, 8 bits, 3 colours", {3, 3, 8, PNG_COLOR_TYPE_PALETTE, false, {0x010203, 0x040506, 0x070809}},
       [&](int x, int) { return same(x); }, 8, {0x010203, 0x040506, 0x070809},
       [](int x, int) { return static_cast<uint32_t>(x); }},
      {"palette with tRNS", {3, 3, 8, PNG_COLOR_TYPE_PALETTE, false, {0x010203, 0x040506, 0x070809}, {0, 128}},
       [&](int x, int) { return same(x); }, 32, {},
       [](int x, int) {
         const uint32_t colour[] = {0x010203, 0x040506, 0x070809};
         // The file gives alpha for only two of the three palette entries; PNG treats the missing
         // one as opaque, hence 255.
         const uint32_t alpha[] = {0, 128, 255};
         return alpha[x] << 24 | colour[x];
       }},
      {"grey, 1 bit", {33, 3, 1, PNG_COLOR_TYPE_GRAY}, [&](int x, int y) { return same((x + y) & 1); }, 1,
       {0x000000, 0xFFFFFF}, [](int x, int y) { return static_cast<uint32_t>((x + y) & 1); }},
      {"grey, 2 bits: a ramp of 4", {5, 3, 2, PNG_COLOR_TYPE_GRAY}, [&](int x, int y) { return same((x + y) % 4); },
       8, ramp4, [](int x, int y) { return static_cast<uint32_t>((x + y) % 4); }},
      {"grey, 4 bits", {9, 3, 4, PNG_COLOR_TYPE_GRAY}, [&](int x, int y) { return same((x + 3 * y) % 16); }, 4,
       ramp16, [](int x, int y) { return static_cast<uint32_t>((x + 3 * y) % 16); }},
      {"grey, 8 bits", {3, 3, 8, PNG_COLOR_TYPE_GRAY}, [&](int x, int y) { return same(40 * x + y); }, 8, greyRamp,
       [](int x, int y) { return static_cast<uint32_t>(40 * x + y); }},
      {"grey, 16 bits: the high byte", {3, 3, 16, PNG_COLOR_TYPE_GRAY},
       [&](int x, int y) { return same(0x1234 * (x + 1) + y); }, 8, greyRamp,
       [](int x, int y) { return static_cast<uint32_t>((0x1234 * (x + 1) + y) >> 8); }},
      {"grey with tRNS", {3, 3, 8, PNG_COLOR_TYPE_GRAY, false, {}, {}, {80}},
       [&](int x, int y) { return same(x == 1 ? 80 : 10 * x + y); }, 32, {},
       [](int x, int y) {
         // The other columns hold at most 22, so only the middle column matches the transparent
         // grey 80.
         const uint32_t g = x == 1 ? 80 : 10 * x + y;
         // A pixel matching tRNS gets alpha 0 but keeps its colour: 80 gives 0x00505050, while the
         // pixel at 0,0 gives 0xFF000000.
         return (x == 1 ? 0u : 0xFF000000u) | g * 0x010101;
       }},
      {"grey with alpha", {3, 3, 8, PNG_COLOR_TYPE_GRAY_ALPHA},
       [](int x, int y) { return std::vector<int>{30 * x, 100 * y}; }, 32, {},
       [](int x, int y) { return static_cast<uint32_t>(100 * y) << 24 | static_cast<uint32_t>(30 * x) * 0x010101; }},
      {"grey with alpha, 16 bits", {3, 3, 16, PNG_COLOR_TYPE_GRAY_ALPHA},
       [](int x, int y) { return std::vector<int>{0x3000 * x + 0xFF, 0x6000 * y}; }, 32, {},
       [](int x, int y) { return static_cast<uint32_t>(0x60 * y) << 24 | static_cast<uint32_t>(0x30 * x) * 0x010101; }},
      {"RGB", {3, 3, 8, PNG_COLOR_TYPE_RGB}, [](int x, int y) { return std::vector<int>{x, y, 200}; }, 24, {},
       [](int x, int y) { return static_cast<uint32_t>(x << 16 | y << 8 | 200); }},
      {"RGB, 16 bits: the high bytes", {3, 3, 16, PNG_COLOR_TYPE_RGB},
       [](int x, int y) { return std::vector<int>{0x100 * x + 0x7F, 0x100 * y, 0xC8FF}; }, 24, {},
       [](int x, int y) { return static_cast<uint32_t>(x << 16 | y << 8 | 0xC8); }},
      {"RGB with tRNS", {3, 3, 8, PNG_COLOR_TYPE_RGB, false, {}, {}, {1, 0, 200}},
       [](int x, int y) { return std::vector<int>{x, y, 200}; }, 32, {},
       [](int x, int y) { return (x == 1 && y == 0 ? 0u : 0xFF000000u) | static_cast<uint32_t>(x << 16 | y << 8 | 200); }},
      {"RGBA", {3, 3, 8, PNG_COLOR_TYPE_RGB_ALPHA}, [](int x, int y) { return std::vector<int>{x, y, 7, 50 * x}; },
       32, {}, [](int x, int y) { return static_cast<uint32_t>(50 * x) << 24 | static_cast<uint32_t>(x << 16 | y << 8 | 7); }},
      {"RGBA, 16 bits", {3, 3, 16, PNG_COLOR_TYPE_RGB_ALPHA},
       [](int x, int y) { return std::vector<int>{0x100 * x, 0x100 * y, 0x700, 0x3200 * x}; }, 32, {},
       [](int x, int y) { return static_cast<uint32_t>(0x32 * x) << 24 | static_cast<uint32_t>(x << 16 | y << 8 | 7); }},
      {"RGB, interlaced", {9, 9, 8, PNG_COLOR_TYPE_RGB, true}, [](int x, int y) { return std::vector<int>{x, y, 9}; },
       24, {}, [](int x, int y) { return static_cast<uint32_t>(x << 16 | y << 8 | 9); }},
  };
  for (const Case& c : cases) {
    const PackedDib dib = Decode(WritePng(c.spec, c.samples));
    ASSERT_TRUE(dib) << c.what;
    const DibLayout layout = LayoutOf(dib);
    EXPECT_EQ(layout.header.bitCount, c.bits) << c.what;
    EXPECT_EQ(layout.header.height, c.spec.height) << c.what << ": bottom row first";
    EXPECT_EQ(layout.header.clrUsed, c.table.size()) << c.what;
    for (uint32_t i = 0; i < c.table.size(); ++i) ASSERT_EQ(DibColour(layout, i), c.table[i]) << c.what << " entry " << i;
    // Rows are counted from the top as in the PNG, although the DIB stores the bottom row first.
    for (int y = 0; y < c.spec.height; ++y)
      for (int x = 0; x < c.spec.width; ++x)
        ASSERT_EQ(DibPixel(layout, x, y), c.pixel(x, y)) << c.what << " at " << x << "," << y;
  }
  EXPECT_TRUE(host::TakeShownMessageBoxes().empty());
}

TEST_F(DecodePngTest, BadFilesGiveNoPictureAndOneErrorBox) {
  const std::string good = WritePng({40, 40, 8, PNG_COLOR_TYPE_RGB}, [](int x, int y) { return std::vector<int>{x, y, x ^ y}; });
  std::string badCrc = good;
  // The end chunk takes the last 12 bytes and the CRC of the pixel chunk the 4 before it, so 20
  // bytes from the end is still pixel data and its CRC no longer fits.
  badCrc[good.size() - 20] ^= 0x40;  // inside the last IDAT chunk
  std::string notPng = good;
  notPng[0] = 'x';
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"the signature alone", good.substr(0, 8)},
      {"cut in the header", good.substr(0, 20)},
      {"cut in the pixels", good.substr(0, good.size() / 2)},
      {"cut before the end chunk", good.substr(0, good.size() - 12)},
      {"a damaged pixel chunk", badCrc},
      {"a wrong first byte", notPng},
  };
  // The file cut before its end chunk still holds all its pixels, yet it must fail like the rest:
  // a picture counts only when the library has read the file to its end.
  for (const auto& c : cases) {
    EXPECT_FALSE(Decode(c.file)) << c.what;
    const auto boxes = host::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), 1u) << c.what;
    EXPECT_EQ(boxes[0].caption, "libpng error");
    EXPECT_EQ(boxes[0].style.icon, host::MessageBoxIcon::Error);
    EXPECT_NE(boxes[0].text.find("\n\nOnMemory:\n"), std::string::npos) << boxes[0].text;
  }
  // A null pointer must be refused even when the size claims 100 bytes.
  EXPECT_FALSE(DecodePng(nullptr, 100));
  host::TakeShownMessageBoxes();
}

TEST_F(DecodePngTest, PicturesPastTheSizeLimitGiveNone) {
  // The limit is 16384 on each side: one pixel more in width or in height is refused, and exactly
  // 16384 passes below. One bit per pixel keeps these files small, about 2 KB for the widest row.
  EXPECT_FALSE(Decode(WritePng({16385, 1, 1, PNG_COLOR_TYPE_GRAY}, [](int, int) { return std::vector<int>{0}; })));
  EXPECT_FALSE(Decode(WritePng({1, 16385, 1, PNG_COLOR_TYPE_GRAY}, [](int, int) { return std::vector<int>{0}; })));
  // Only the missing picture matters here, so boxes from the two refusals are dropped uncounted.
  host::TakeShownMessageBoxes();
  EXPECT_TRUE(Decode(WritePng({16384, 1, 1, PNG_COLOR_TYPE_GRAY}, [](int, int) { return std::vector<int>{1}; })));
}

TEST_F(DecodePngTest, WarningsAreTraceLinesAndTheDecodeGoesOn) {
  std::string file = WritePng({2, 2, 8, PNG_COLOR_TYPE_GRAY, false, {}, {}, {}, "hello"}, [](int, int) { return std::vector<int>{9}; });
  // The search finds the chunk's type, not its start, as the four length bytes come before it.
  // Four bytes of type and 13 of data ("Comment", a zero, "hello") lead to the first CRC byte.
  const size_t text = file.find("tEXt");
  ASSERT_NE(text, std::string::npos);
  // tEXt is an optional chunk, so libpng warns about its bad CRC and goes on; the same damage in a
  // pixel chunk ends the decode, as in the bad files above.
  file[text + 4 + 13] ^= 1;  // the chunk's CRC after "Comment\0hello"
  // Must be in place before Decode, as the warning is raised during it.
  host::TraceCapture trace;
  EXPECT_TRUE(Decode(file));
  EXPECT_NE(trace.Text().find("libpng warning"), std::string::npos) << trace.Text();
  EXPECT_TRUE(host::TakeShownMessageBoxes().empty());
}

TEST_F(DecodePngTest, LoadTakesAnythingWithPngInBytesOneToThree) {
  TempDir dir;
  // Pixel 0 is red with alpha 0, pixel 1 is red with blue 1 and alpha 255.
  const std::string file = WritePng({2, 1, 8, PNG_COLOR_TYPE_RGB_ALPHA}, [](int x, int) { return std::vector<int>{255, 0, x, 255 * x}; });
  const std::string png = dir.Write("a.png", file);
  const ImageRef image(LoadSurfaceArchive_Dx(nullptr, png.c_str()));
  // The surface stores transparency, 255 - alpha, in its top byte, the reverse of the DIB. The
  // clear pixel still keeps its red.
  EXPECT_EQ(Get32(*image, 0, 0), 0xFFFF0000u);  // alpha 0: transparency 255
  EXPECT_EQ(Get32(*image, 1, 0), 0x00FF0001u);

  std::string other = file;
  // Only byte 0 changes, so the letters PNG in bytes 1 to 3 still send the file to the PNG
  // decoder, which then refuses the signature.
  other[0] = 'Q';
  const std::string q = dir.Write("q.png", other);
  Image32 image32;
  EXPECT_EQ(image32.Load(nullptr, q.c_str()), 0);
  const auto boxes = host::TakeShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u) << "taken for a PNG, and refused by the library";
  EXPECT_EQ(boxes[0].caption, "libpng error");
}

TEST_F(DecodePngTest, LoadPngArchiveDecodesTheEntry) {
  TempDir dir;
  const std::string file = WritePng({2, 2, 8, PNG_COLOR_TYPE_RGB}, [](int x, int y) { return std::vector<int>{x, y, 3}; });
  const RefPtr<Archive> archive = OpenPack(dir.Write("p.saf", WritePack({{"A.PNG", file, true}}, {})));
  const PackedDib dib = LoadPngArchive(archive.get(), "A.PNG");
  ASSERT_TRUE(dib);
  // Column 1 of the top row was written as 1, 0, 3; reading it back shows that the entry was
  // unpacked and decoded.
  EXPECT_EQ(DibPixel(LayoutOf(dib), 1, 0), 0x010003u);
  // A missing entry is reported by an exception, not by an empty picture as with bad data, so
  // callers have both to handle.
  EXPECT_THROW(LoadPngArchive(archive.get(), "B.PNG"), ExceptionHandle);
}

}  // namespace
