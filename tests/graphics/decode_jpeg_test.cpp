/*
 * Checks the JPEG decoder on files written in memory by the test helpers, some of them then cut or
 * patched byte by byte. Good files must become bottom-up 24-bit DIBs, or 16-bit images through the
 * second entry point. Refused files give no picture, and the message boxes the host layer recorded
 * tell how the refusal was reported. That record outlives a single call, so tests take the boxes
 * after a decode to leave none for the next check.
 */
#include "graphics/decode_jpeg.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <jpeglib.h>

#include <cstdlib>
#include <string>

#include "graphics/image.h"
#include "graphics/image_ref.h"
#include "host/message_box.h"
#include "host/trace.h"
#include "tests/graphics/dib_reading.h"
#include "tests/graphics/image_pixels.h"
#include "tests/graphics/picture_writers.h"

namespace {

PackedDib Decode(const std::string& file) { return DecodeJpeg(file.data(), file.size()); }

// Rows of red, green and blue, again and again.
std::vector<int> Stripes(int, int y) {
  // Neighbouring rows differ fully, so a picture decoded upside down or shifted by one row cannot
  // pass: of 6 rows, row 0 is red and row 5 blue.
  switch (y % 3) {
    case 0: return {255, 0, 0};
    case 1: return {0, 255, 0};
    default: return {0, 0, 255};
  }
}

// JPEG is lossy, so each of the three channels may be off by up to 12. 0xFF0000 and 0xF50A0A count
// as near, since they differ by 10 in every channel.
bool Near(uint32_t a, uint32_t b) {
  for (int i = 0; i < 24; i += 8)
    if (std::abs(static_cast<int>(a >> i & 0xFF) - static_cast<int>(b >> i & 0xFF)) > 12) return false;
  return true;
}

class DecodeJpegTest : public ::testing::Test {
 protected:
  // Empties the record of boxes left by earlier tests, which would upset the counts below.
  void SetUp() override { host::TakeShownMessageBoxes(); }
};

TEST_F(DecodeJpegTest, ColourAndGreyComeOutAsBgrRowsBottomFirst) {
  const struct {
    const char* what;
    int space;
    bool progressive;
    Samples samples;
    // For the stripes, 0xFF0000 moves right by 8 bits per row: red, then 0x00FF00, then 0x0000FF.
    std::function<uint32_t(int, int)> pixel;  // 0xRRGGBB
  } cases[] = {
      {"colour", JCS_RGB, false, Stripes, [](int, int y) { return 0xFF0000u >> (8 * (y % 3)); }},
      {"progressive colour", JCS_RGB, true, Stripes, [](int, int y) { return 0xFF0000u >> (8 * (y % 3)); }},
      {"grey", JCS_GRAYSCALE, false, [](int, int y) { return std::vector<int>{y % 2 ? 200 : 40}; },
       [](int, int y) { return (y % 2 ? 200u : 40u) * 0x010101u; }},
  };
  for (const auto& c : cases) {
    const PackedDib dib = Decode(WriteJpeg(5, 6, c.space, c.progressive, c.samples));
    ASSERT_TRUE(dib) << c.what;
    const DibLayout layout = LayoutOf(dib);
    EXPECT_EQ(layout.header.bitCount, 24);
    EXPECT_EQ(layout.header.height, 6);
    EXPECT_EQ(layout.stride, 16u) << "5 pixels of 3 bytes and one byte of padding";
    EXPECT_EQ(layout.header.sizeImage, 16u * 6);
    for (int y = 0; y < 6; ++y) {
      EXPECT_EQ(layout.Row(y)[15], 0) << c.what << " padding of row " << y;
      for (int x = 0; x < 5; ++x)
        EXPECT_PRED2(Near, DibPixel(layout, x, y), c.pixel(x, y)) << c.what << " at " << x << "," << y;
    }
  }
  EXPECT_TRUE(host::TakeShownMessageBoxes().empty());
}

TEST_F(DecodeJpegTest, SixteenBitImages) {
  const std::string file = WriteJpeg(5, 3, JCS_RGB, false, Stripes);
  const ImageRef image(DecodeJpegToImage16(file.data(), file.size()));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Depth(), 16);
  EXPECT_EQ(image->Bounds().right, 5);
  // The pixel has five bits per channel with red on top, so 29 of 31 is nearly full red. The limit
  // 0x42 below is green 2 and blue 2.
  EXPECT_GE(Get16(*image, 4, 0) >> 10, 29) << "red";
  EXPECT_LE(Get16(*image, 4, 0) & 0x3FF, 0x42u);
  EXPECT_EQ(DecodeJpegToImage16("", 0), nullptr);
  host::TakeShownMessageBoxes();
}

TEST_F(DecodeJpegTest, WhatCannotBeRgbOrIsNotJpegGivesNoPicture) {
  const std::string good = WriteJpeg(16, 16, JCS_RGB, false, Stripes);
  std::string huge = good;
  // FF C0 marks the baseline frame header. Two bytes of marker, two of length and one of precision
  // come first, so the height lies at offset 5, high byte first, and the width at offset 7.
  const size_t sof = huge.find("\xFF\xC0");
  ASSERT_NE(sof, std::string::npos);
  huge[sof + 5] = static_cast<char>(0x4E);  // height 0x4E20 = 20000
  huge[sof + 6] = static_cast<char>(0x20);
  const struct {
    const char* what;
    std::string file;
    // Whether an error box is expected: the file that is too tall is turned down silently, the
    // others with one box.
    bool box;
  } cases[] = {
      {"empty", "", true},
      {"not a JPEG", "this is not a picture at all", true},
      {"the start marker alone", good.substr(0, 2), true},
      {"cut in the header", good.substr(0, 100), true},
      {"CMYK", WriteJpeg(4, 4, JCS_CMYK, false, [](int, int) { return std::vector<int>{1, 2, 3, 4}; }), true},
      {"taller than the limit", huge, false},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Decode(c.file)) << c.what;
    const auto boxes = host::TakeShownMessageBoxes();
    ASSERT_EQ(boxes.size(), c.box ? 1u : 0u) << c.what;
    if (c.box) {
      EXPECT_EQ(boxes[0].caption, "JPEG Library Error");
      EXPECT_EQ(boxes[0].style.icon, host::MessageBoxIcon::Error);
    }
  }
}

TEST_F(DecodeJpegTest, ACutPictureEndsWhereItIsCut) {
  const std::string good = WriteJpeg(16, 64, JCS_RGB, false, Stripes);
  // Has to exist before the decode, or the library's warning would not be captured.
  host::TraceCapture trace;
  const PackedDib dib = Decode(good.substr(0, good.size() / 2));
  ASSERT_TRUE(dib);
  const DibLayout layout = LayoutOf(dib);
  EXPECT_PRED2(Near, DibPixel(layout, 3, 0), 0xFF0000u);
  // Row 63 would be red if it had been decoded, since 63 % 3 is 0, so a 0 here shows that the row
  // was never filled.
  EXPECT_EQ(DibPixel(layout, 3, 63), 0u) << "rows past the data stay 0";
  EXPECT_NE(trace.Text().find("JPEG:"), std::string::npos) << "the library's warning is a trace line";
  EXPECT_TRUE(host::TakeShownMessageBoxes().empty());

  // A height far beyond the data: the decode stops with the data, long before the rows are done.
  std::string tall = good;
  const size_t sof = tall.find("\xFF\xC0");
  // Unlike the 20000 rows above, 16000 are within the limit, so the decoder accepts the header and
  // allocates all rows, though the data covers only 64.
  tall[sof + 5] = static_cast<char>(0x3E);  // 0x3E80 = 16000 rows
  tall[sof + 6] = static_cast<char>(0x80);
  const PackedDib stopped = Decode(tall);
  ASSERT_TRUE(stopped);
  const DibLayout tallLayout = LayoutOf(stopped);
  EXPECT_EQ(tallLayout.rows, 16000);
  EXPECT_PRED2(Near, DibPixel(tallLayout, 0, 1), 0x00FF00u);
  EXPECT_EQ(DibPixel(tallLayout, 0, 15999), 0u);
}

TEST_F(DecodeJpegTest, AProgressiveHeaderLyingAboutItsSizeFailsWithoutHoldingIt) {
  // 16000 x 16000 in several scans would need over a gigabyte of coefficients before the first row.
  std::string lying = WriteJpeg(16, 16, JCS_RGB, true, Stripes);
  // A progressive file has its frame header under FF C2, with the same layout as the baseline one.
  const size_t sof = lying.find("\xFF\xC2");
  ASSERT_NE(sof, std::string::npos);
  // Offset 5 is the height and offset 7 the width; both become 0x3E80.
  for (const size_t at : {sof + 5, sof + 7}) {
    lying[at] = static_cast<char>(0x3E);
    lying[at + 1] = static_cast<char>(0x80);
  }
  EXPECT_FALSE(Decode(lying));
  EXPECT_EQ(host::TakeShownMessageBoxes().size(), 1u);
}

}  // namespace
