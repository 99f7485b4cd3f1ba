/*
 * Checks DIB images from two sides: pixels newly made by Create, with their row order, colour
 * table and device context, and pixels that LoadDib converts from packed DIBs built in memory. The
 * good DIBs carry marked pixels in opposite corners, read back at 16 and 32 bits. The bad ones are
 * one good DIB with a header field overwritten or its tail cut off, and must be refused at both
 * depths.
 */
#include "graphics/dib_image.h"

#include <gtest/gtest.h>

#include <string>

#include "graphics/image16.h"
#include "graphics/image32.h"
#include "tests/graphics/image_pixels.h"
#include "tests/graphics/picture_bytes.h"

namespace {

TEST(DibImage, NewSectionsAreZeroAndAddressedFromTheTop) {
  // A positive height stores the bottom row first, a negative one the top row; the coordinates
  // given to PixelAddress count from the top in both.
  for (int height : {3, -3}) {
    DibImage image(16);
    ASSERT_EQ(image.Create(5, height), 1);
    const bool bottomUp = height > 0;
    EXPECT_EQ(image.GetStride(), 12);  // 10 bytes padded to 12
    // The pitch is the step from a row to the one below it on screen, so it is negative when rows
    // are stored bottom-up; the stride is its size without the sign.
    EXPECT_EQ(image.GetPitch(), bottomUp ? -12 : 12);
    EXPECT_EQ(image.GetHeight(), height);
    uint8_t* const bits = image.Section()->Bits();
    EXPECT_EQ(image.PixelAddress(0, 0), bits + (bottomUp ? 2 * 12 : 0));
    // The last pixel of the bottom row: 4 pixels of 2 bytes put it 8 bytes into its row, which is
    // the first row in memory when bottom-up and the third otherwise.
    EXPECT_EQ(image.PixelAddress(4, 2), bits + (bottomUp ? 0 : 2 * 12) + 8);
    // 36 is 3 rows of 12 bytes, so the padding must be zero too.
    for (int i = 0; i < 36; ++i) ASSERT_EQ(bits[i], 0);
  }
}

TEST(DibImage, ColourTablesOfNewSectionsAreGreyRamps) {
  // The ramp steps by 255 / (entries - 1): 255 at 1 bit, 17 (0x11) at 4 bits and 1 at 8 bits.
  struct Case {
    int bits;
    size_t entries;
    uint32_t entry1, last;
  } cases[] = {{1, 2, 0xFFFFFF, 0xFFFFFF}, {4, 16, 0x111111, 0xFFFFFF}, {8, 256, 0x010101, 0xFFFFFF}};
  for (const Case& c : cases) {
    DibImage image(c.bits);
    ASSERT_EQ(image.Create(8, 8), 1);
    const auto& table = image.Section()->Colours();
    ASSERT_EQ(table.size(), c.entries) << c.bits;
    EXPECT_EQ(table[0], 0u);
    EXPECT_EQ(table[1], c.entry1);
    EXPECT_EQ(table.back(), c.last);
  }
}

TEST(DibImage, WithoutPixelsEveryQueryAnswersZero) {
  DibImage image(32);
  // A failed Create leaves no section behind, and the queries must cope with that: even the bit
  // count is 0, although the image was constructed for 32.
  EXPECT_EQ(image.Create(0, 5), 0);
  EXPECT_EQ(image.GetWidth(), 0);
  EXPECT_EQ(image.GetHeight(), 0);
  EXPECT_EQ(image.GetPitch(), 0);
  EXPECT_EQ(image.GetStride(), 0);
  EXPECT_EQ(image.GetBitCount(), 0);
  EXPECT_EQ(image.GetDC(), nullptr);
  EXPECT_EQ(image.ReleaseDC(), 0);
}

TEST(DibImage, DeviceContextIsCountedAndFollowsNewPixels) {
  DibImage image(8);
  ASSERT_EQ(image.Create(4, 4), 1);
  host::DeviceContext* dc = image.GetDC();
  ASSERT_NE(dc, nullptr);
  // A second GetDC hands out the same context and raises the count to 2; ReleaseDC returns the
  // count that is left.
  EXPECT_EQ(image.GetDC(), dc);
  EXPECT_EQ(image.ReleaseDC(), 1);
  EXPECT_EQ(image.DcLockCount(), 1);
  EXPECT_EQ(dc->SelectedBitmap(), image.Section());

  // Making the pixels again while the DC is held: the old section goes, the DC draws into the new one.
  ASSERT_EQ(image.Create(6, 2), 1);
  // The pointer taken before the second Create is still used here: the context must outlive the
  // section it was first made for.
  EXPECT_EQ(dc->SelectedBitmap(), image.Section());
  EXPECT_EQ(image.Section()->Width(), 6);
  EXPECT_EQ(image.ReleaseDC(), 0);
  // A release with nothing held stays at 0 instead of going negative.
  EXPECT_EQ(image.ReleaseDC(), 0);
}

// Each depth converted into both image depths: the value at the top-right pixel (in the partial last byte
// at 1 and 4 bits, where a row size cut short would misplace the rows) and at the bottom-left one.
TEST(DibImage, PackedDibsConvertToBothDepths) {
  std::vector<uint32_t> grey(256);
  for (uint32_t i = 0; i < 256; ++i) grey[i] = i * 0x010101;
  // One entry with unequal channels, because a swap of red and blue cannot be seen in a grey.
  grey[200] = 0x804020;
  struct Case {
    const char* what;
    BmpSpec spec;
    uint32_t topRight, bottomLeft;  // source values
    // RGB555 keeps the top 5 bits of a channel: 0xF0E0D0 becomes 30, 28, 26, which is 0x7B9A. Bit
    // 15 marks a transparent pixel, so 0x00112233 with alpha 0 gives 0x8886.
    uint16_t topRight16, bottomLeft16;
    // The top byte is transparency, the complement of a 32-bit source's alpha: alpha 0 gives FF
    // and alpha 1 gives FE. Sources without alpha give 0, except a 16-bit pixel with its flag set,
    // which gives FF.
    uint32_t topRight32, bottomLeft32;
  } cases[] = {
      {"1 bit", {33, 2, 1, {0x000000, 0xF0E0D0}}, 1, 1, 0x7B9A, 0x7B9A, 0x00F0E0D0, 0x00F0E0D0},
      {"4 bits, index past the 3 colours used is black", {9, 2, 4, {0x102030, 0x0000F8, 0x00FF00}, 3},
       1, 9, 0x001F, 0x0000, 0x000000F8, 0x00000000},
      {"8 bits", {3, 2, 8, grey}, 200, 7, 0x4104, 0x0000, 0x00804020, 0x00070707},
      {"16 bits: flag kept, 16 widens to 128", {3, 2, 16}, 0x801F, 0x4210, 0x801F, 0x4210, 0xFF0000FF, 0x00808080},
      {"24 bits", {3, 2, 24}, 0x563412, 0xFFFFFF, 0x28C2, 0x7FFF, 0x00563412, 0x00FFFFFF},
      {"32 bits: alpha 0 is transparent, 1 is not", {3, 2, 32}, 0x00112233, 0x01FFFFFF, 0x8886, 0x7FFF,
       0xFF112233, 0xFEFFFFFF},
      {"top-down rows", {3, -2, 24}, 0x563412, 0xFFFFFF, 0x28C2, 0x7FFF, 0x00563412, 0x00FFFFFF},
      {"a longer info header", {3, 2, 24, {}, 0, 124}, 0x563412, 0xFFFFFF, 0x28C2, 0x7FFF, 0x00563412, 0x00FFFFFF},
  };
  for (const Case& c : cases) {
    const int w = c.spec.width;
    // All pixels but the two marked corners are 0, so a misplaced or swapped row reads back as 0
    // or as the wrong mark.
    const std::string dib = MakeDib(c.spec, [&](int x, int y) {
      if (x == w - 1 && y == 0) return c.topRight;
      return x == 0 && y == 1 ? c.bottomLeft : 0u;
    });
    Image16 i16;
    ASSERT_EQ(i16.LoadDib(Bytes(dib), dib.size(), nullptr), 1) << c.what;
    ASSERT_EQ(i16.GetWidth(), w);
    ASSERT_EQ(i16.GetHeight(), 2) << "images are bottom-up whatever the source";
    EXPECT_EQ(Get16(i16, w - 1, 0), c.topRight16) << c.what;
    EXPECT_EQ(Get16(i16, 0, 1), c.bottomLeft16) << c.what;
    Image32 i32;
    ASSERT_EQ(i32.LoadDib(Bytes(dib), dib.size(), nullptr), 1) << c.what;
    EXPECT_EQ(Get32(i32, w - 1, 0), c.topRight32) << c.what;
    EXPECT_EQ(Get32(i32, 0, 1), c.bottomLeft32) << c.what;
    EXPECT_EQ(i32.Bounds().right, w);
  }
}

TEST(DibImage, ExplicitPixelsMustLieInTheBlock) {
  const std::string dib = MakeDib({2, 1, 32}, [](int x, int) { return x ? 0x00ABCDEFu : 0x01000000u; });
  // The block is 40 bytes of header, 8 of pixels and 4 of padding, 52 in all; rows starting at 44
  // end exactly at its end.
  const std::string moved = dib + "pad!";
  const uint8_t* block = Bytes(moved);
  Image32 image;
  EXPECT_EQ(image.LoadDib(block, moved.size(), block + 44), 1);  // the rows start 4 bytes later
  // Pixel 0 is now what was pixel 1 of the DIB: 0x00ABCDEF, whose alpha of 0 turns into
  // transparency FF.
  EXPECT_EQ(Get32(image, 0, 0), 0xFFABCDEFu);
  EXPECT_EQ(image.LoadDib(block, moved.size(), block + 48), 0);  // 8 bytes of rows do not fit after 48
  EXPECT_EQ(image.LoadDib(block, moved.size(), block - 4), 0);
}

TEST(DibImage, LyingDibsAreRefusedAtBothDepths) {
  const BmpSpec base{33, 2, 1, {0, 0xFFFFFF}};
  const std::string good = MakeDib(base, [](int, int) { return 1u; });
  // Offsets into the info header: 0 its size, 4 the width, 8 the height, 16 the compression, 32
  // the number of colours used.
  auto patched = [&](size_t at, uint32_t value) {
    std::string s = good;
    PutLe32(s, at, value);
    return s;
  };
  // The bit count at 14 is two bytes wide; a 4-byte write there would also change the compression
  // field at 16.
  auto patched16 = [&](size_t at, uint16_t value) {
    std::string s = good;
    PutLe16(s, at, value);
    return s;
  };
  // Some values aim at the arithmetic: 0x40000000 colours of 4 bytes wrap to 0 in 32 bits, and
  // 0x80000000 has no positive counterpart as a signed height. The good DIB has rows of 33 bits
  // padded to 8 bytes, so 8 bytes fewer leaves room for 4-byte rows.
  struct Case {
    const char* what;
    std::string dib;
  } cases[] = {
      {"empty", ""},
      {"shorter than the header", good.substr(0, 39)},
      {"a header size below 40", patched(0, 12)},
      {"a header size past the data", patched(0, 4000)},
      {"width 0", patched(4, 0)},
      {"negative width", patched(4, static_cast<uint32_t>(-5))},
      {"width past the limit", patched(4, 16385)},
      {"height 0", patched(8, 0)},
      {"height past the limit", patched(8, 16385)},
      {"the lowest height", patched(8, 0x80000000u)},
      {"2 bits a pixel", patched16(14, 2)},
      {"64 bits a pixel", patched16(14, 64)},
      {"compressed rows", patched(16, 1)},
      {"a colour table past the data", patched(32, 0x40000000)},
      {"the largest colour count", patched(32, 0xFFFFFFFF)},
      {"the rows one byte short", good.substr(0, good.size() - 1)},
      {"rows sized as if 33 pixels of 1 bit fit in 4 bytes", good.substr(0, good.size() - 8)},
  };
  for (const Case& c : cases) {
    Image16 i16;
    EXPECT_EQ(i16.LoadDib(Bytes(c.dib), c.dib.size(), nullptr), 0) << c.what;
    Image32 i32;
    EXPECT_EQ(i32.LoadDib(Bytes(c.dib), c.dib.size(), nullptr), 0) << c.what;
    // A refused load must not leave bounds that claim pixels.
    EXPECT_TRUE(IsRectEmpty(i32.Bounds())) << c.what;
  }
}

TEST(DibImage, LoadDibTakesImagesOf16And32BitsOnly) {
  const std::string dib = MakeDib({1, 1, 24}, [](int, int) { return 0u; });
  DibImage glyphs(8);
  EXPECT_EQ(glyphs.LoadDib(Bytes(dib), dib.size(), nullptr), 0);
  Image16 i16;
  // The converter's depth has to match the image's own, even when the DIB is a good one.
  EXPECT_EQ(i16.ToImage32(Bytes(dib), dib.size(), nullptr), 0);  // 32-bit rows into 16-bit pixels
}

}  // namespace
