/*
 * Builds small picture files in memory, loads them with LoadHbm and reads the pixels back. The
 * good files cover stored and packed data in both row orders; the bad ones are made by patching or
 * cutting a good file. The patches rely on the layout: width at byte 4, height at 8, pixel data
 * from 16, or for packed files a length at 16 and the stream from 20. LoadHbm answers 1 when it
 * has loaded and 0 when it refuses.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/image16.h"
#include "graphics/image32.h"
#include "tests/graphics/image_pixels.h"
#include "tests/graphics/picture_bytes.h"
#include "tools/pack_writer.h"

namespace {

// A 3 × 4 picture whose every pixel tells its place; bit 15 on the odd ones.
uint32_t Tell(int x, int y) { return static_cast<uint32_t>(y * 16 + x) | ((x + y) & 1 ? 0x8000u : 0u); }

TEST(Hbm, StoredAndPackedInBothRowOrdersLoadTopRowFirst) {
  for (bool packed : {false, true}) {
    for (bool bottomUp : {false, true}) {
      const std::string file = MakeHbm(3, 4, packed, bottomUp, Tell);
      Image16 image;
      ASSERT_EQ(image.LoadHbm(Bytes(file), file.size()), 1) << packed << bottomUp;
      ASSERT_EQ(image.GetWidth(), 3);
      ASSERT_EQ(image.GetHeight(), 4);
      for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 3; ++x) ASSERT_EQ(Get16(image, x, y), Tell(x, y)) << packed << bottomUp << x << y;
      EXPECT_EQ(image.Bounds().right, 3);
    }
  }
}

TEST(Hbm, BottomUpFileFillsTheSectionInItsOwnOrder) {
  const std::string file = MakeHbm(2, 2, false, true, Tell);
  Image16 image;
  ASSERT_EQ(image.LoadHbm(Bytes(file), file.size()), 1);
  // Two rows of two 16-bit pixels make 8 bytes, without padding. The section is bottom-up too, so
  // the bytes match as they stand.
  EXPECT_EQ(0, std::memcmp(image.Section()->Bits(), file.data() + 16, 8));  // no reversal at all
}

TEST(Hbm, PackedStreamThatEndsEarlyLeavesTheRestZero) {
  std::string file = MakeHbm(2, 3, false, false, Tell);  // 3 rows of 4 bytes
  // The stream is complete but inflates to 4 of the 12 bytes needed. That is accepted, unlike a
  // stream that is itself cut short.
  const std::string stream = ZlibCompress(file.substr(16, 4));  // only the top row
  std::string packed = file.substr(0, 16) + std::string(4, '\0') + stream;
  packed[12] = 0x10;
  // The length counts the stream alone, which begins at byte 20.
  PutLe32(packed, 16, static_cast<uint32_t>(stream.size()));
  Image16 image;
  ASSERT_EQ(image.LoadHbm(Bytes(packed), packed.size()), 1);
  EXPECT_EQ(Get16(image, 1, 0), Tell(1, 0));
  EXPECT_EQ(Get16(image, 1, 2), 0);
}

TEST(Hbm, TruncatedAndLyingFilesAreRefused) {
  const std::string stored = MakeHbm(3, 4, false, false, Tell);
  const std::string packed = MakeHbm(3, 4, true, false, Tell);
  // Takes the string by value, so the good file stays intact for the next case.
  auto patched = [](std::string s, size_t at, uint32_t value) {
    PutLe32(s, at, value);
    return s;
  };
  std::string tooLong = MakeHbm(3, 5, true, false, Tell);  // 5 rows of data for a picture of 4
  // The height now says 4 while the stream still inflates to 5 rows.
  PutLe32(tooLong, 8, 4);
  std::string corrupt = packed;
  // Byte 22 lies past the length field and zlib's two-byte header, so the damage hits the
  // compressed data.
  corrupt[22] ^= 0x55;
  struct Case {
    const char* what;
    std::string file;
  } cases[] = {
      {"empty", ""},
      {"the header cut", stored.substr(0, 15)},
      {"width 0", patched(stored, 4, 0)},
      {"width past the limit", patched(stored, 4, 16385)},
      {"height 0", patched(stored, 8, 0)},
      {"the largest height", patched(stored, 8, 0xFFFFFFFF)},
      {"stored rows one byte short", stored.substr(0, stored.size() - 1)},
      {"stored: a height that claims more rows", patched(stored, 8, 16384)},
      {"packed: no length field", packed.substr(0, 19)},
      {"packed: a length past the data", patched(packed, 16, static_cast<uint32_t>(packed.size()))},
      {"packed: the largest length", patched(packed, 16, 0xFFFFFFFF)},
      {"packed: the stream cut", patched(packed.substr(0, packed.size() - 6), 16, static_cast<uint32_t>(packed.size() - 26))},
      {"packed: a damaged stream", corrupt},
      {"packed: more rows than the picture", tooLong},
  };
  for (const Case& c : cases) {
    Image16 image;
    EXPECT_EQ(image.LoadHbm(Bytes(c.file), c.file.size()), 0) << c.what;
  }
}

TEST(Hbm, OnlySixteenBitImagesTakeIt) {
  const std::string file = MakeHbm(2, 2, false, false, Tell);
  Image32 image;
  EXPECT_EQ(image.LoadHbm(Bytes(file), file.size()), 0);
  // A refused load leaves the image without a size.
  EXPECT_EQ(image.GetWidth(), 0);
}

}  // namespace
