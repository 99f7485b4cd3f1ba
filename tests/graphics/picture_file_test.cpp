/*
 * Feeds hand-built picture files to the loaders and compares saved files byte for byte with the
 * expected layout. Files are read both from a folder and from a pack archive, and the tests tell
 * apart the ways a load can fail: an answer of 0, a null result or an exception. The BMP functions
 * are also called directly on bytes in memory, where the returned pointers must fall at the right
 * offsets inside the input.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/exception_handle.h"
#include "core/file_util.h"
#include "graphics/bmp_file.h"
#include "graphics/image16.h"
#include "graphics/image32.h"
#include "graphics/image_ref.h"
#include "graphics/load_surface.h"
#include "tests/graphics/image_pixels.h"
#include "tests/graphics/picture_bytes.h"
#include "tests/support/pack_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/pack_writer.h"

namespace {

std::string ReadAll(const std::string& path) {
  size_t size = 0;
  const auto data = LoadFile(path.c_str(), &size);
  // The placeholder makes a comparison fail with a readable difference when the file could not be
  // loaded.
  return data ? std::string(reinterpret_cast<const char*>(data.get()), size) : std::string("<none>");
}

uint32_t Le32(const std::string& s, size_t at) {
  uint32_t v = 0;
  // Goes from the highest byte down. The cast to uint8_t keeps a byte such as 0xFF from being
  // sign-extended over the bits already gathered.
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(s[at + i]);
  return v;
}

TEST(PictureFile, LoadTellsTheFormatByItsFirstBytes) {
  TempDir dir;
  const std::string bmp = MakeBmp({2, 1, 24}, [](int x, int) { return x ? 0xFF0000u : 0x0000FFu; });
  const std::string hbm = MakeHbm(2, 1, true, false, [](int x, int) { return x ? 0x7C00u : 0x801Fu; });
  const std::string pack = dir.Write("pics.saf", WritePack({{"A.BMP", bmp, true}, {"B.HBM", hbm, false}}, {}));
  dir.Write("a.bmp", bmp);
  dir.Write("b.hbm", hbm);
  // Two bytes that match neither "BM" nor the full three-byte "HBM".
  dir.Write("c.txt", "HB");
  const RefPtr<Archive> archive = OpenPack(pack);
  ASSERT_TRUE(archive);

  // The null archive stands for plain files on disk. The cast is needed because the elements of a
  // braced list in a range-for must have the same type.
  for (Archive* from : {archive.get(), static_cast<Archive*>(nullptr)}) {
    const std::string a = from ? "A.BMP" : dir.File("a.bmp");
    const std::string b = from ? "B.HBM" : dir.File("b.hbm");
    Image32 bmp32;
    ASSERT_EQ(bmp32.Load(from, a.c_str()), 1);
    EXPECT_EQ(Get32(bmp32, 0, 0), 0x000000FFu);
    EXPECT_EQ(Get32(bmp32, 1, 0), 0x00FF0000u);
    Image16 bmp16;
    ASSERT_EQ(bmp16.Load(from, a.c_str()), 1);
    // Full red, 0xFF0000, becomes 31 in the five red bits: 31 << 10 = 0x7C00.
    EXPECT_EQ(Get16(bmp16, 1, 0), 0x7C00);
    Image16 hbm16;
    ASSERT_EQ(hbm16.Load(from, b.c_str()), 1);
    // The top bit of a stored HBM word reaches the image unchanged.
    EXPECT_EQ(Get16(hbm16, 0, 0), 0x801F);
    Image32 hbm32;
    EXPECT_EQ(hbm32.Load(from, b.c_str()), 0) << "HBM is for 16-bit images only";
  }
  Image16 other;
  EXPECT_EQ(other.Load(nullptr, dir.File("c.txt").c_str()), 0);
  EXPECT_EQ(other.Load(nullptr, dir.File("absent.bmp").c_str()), 0);
  // A name missing from an archive throws, whereas a missing file on disk just answers 0.
  EXPECT_THROW(other.Load(archive.get(), "ABSENT.BMP"), ExceptionHandle);
}

TEST(PictureFile, LoadSurfaceThrowsForDataOfNoFormat) {
  TempDir dir;
  dir.Write("a.bmp", MakeBmp({1, 1, 32}, [](int, int) { return 0x80123456u; }));
  dir.Write("b.hbm", MakeHbm(1, 1, false, false, [](int, int) { return 0u; }));
  const ImageRef image(LoadSurfaceArchive_Dx(nullptr, dir.File("a.bmp").c_str()));
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Depth(), 32);
  // The colour bytes are kept, but the top byte 0x80 comes back as 0xFF - 0x80 = 0x7F.
  EXPECT_EQ(Get32(*image, 0, 0), 0x7F123456u);
  const std::string hbm = dir.File("b.hbm");
  try {
    LoadSurfaceArchive_Dx(nullptr, hbm.c_str());
    // Reached only if the call above returns instead of throwing.
    FAIL();
  } catch (const ExceptionHandle& e) {
    EXPECT_STREQ(e.source, "dxdraw/dxdraw");
    EXPECT_EQ(e.line, 1638);
    EXPECT_EQ(std::string(e.message), "LoadSurfaceArchive_Dx: file not found '" + hbm + "'.\n");
  }
}

TEST(PictureFile, TruncatedBmpFilesAreRefused) {
  TempDir dir;
  const std::string bmp = MakeBmp({3, 3, 8, std::vector<uint32_t>(256)}, [](int, int) { return 1u; });
  // The cuts fall at the borders of the layout: after the magic, one byte before and exactly at
  // the end of the file header, the same for the info header, and after the 256 × 4 byte colour
  // table. The last cut drops a single byte, which is only row padding, and the file must still be
  // refused.
  for (size_t cut : {size_t{2}, size_t{13}, size_t{14}, size_t{53}, size_t{54}, size_t{54 + 1024},
                     bmp.size() - 1}) {
    const std::string path = dir.Write("cut.bmp", bmp.substr(0, cut));
    Image32 image;
    EXPECT_EQ(image.Load(nullptr, path.c_str()), 0) << cut;
  }
}

TEST(PictureFile, SaveBmpWritesTheHeadersAndPaddedRows) {
  TempDir dir;
  Image16 i16;
  ASSERT_EQ(i16.Create(1, 2), 1);
  Put16(i16, 0, 0, 0x801F);  // top: blue, flagged
  Put16(i16, 0, 1, 0x4200);  // bottom: red 16, green 16
  const std::string path = dir.File("out.bmp");
  ASSERT_EQ(i16.SaveBmp(path.c_str()), 1);
  const std::string file = ReadAll(path);

  std::string expected(54, '\0');
  expected[0] = 'B';
  expected[1] = 'M';
  PutLe32(expected, 2, 54 + 2 * 4);
  PutLe32(expected, 10, 54);
  PutLe32(expected, 14, 40);
  PutLe32(expected, 18, 1);
  PutLe32(expected, 22, 2);
  PutLe16(expected, 26, 1);
  PutLe16(expected, 28, 24);
  // The rows in memory order, bottom first: 3 bytes and one byte of padding each.
  expected += std::string("\x00\x80\x80\x00", 4) + std::string("\xFF\x00\x00\x00", 4);
  // The flag bit of 0x801F is not saved. Its blue of 31 is written as 0xFF, and the 16s of red and
  // green as 0x80.
  EXPECT_EQ(file, expected);

  Image32 i32;
  ASSERT_EQ(i32.Create(2, 1), 1);
  Put32(i32, 0, 0, 0xFF010203);
  Put32(i32, 1, 0, 0x00A0B0C0);
  ASSERT_EQ(i32.SaveBmp(path.c_str()), 1);
  const std::string file32 = ReadAll(path);
  ASSERT_EQ(file32.size(), 54u + 8);
  EXPECT_EQ(Le32(file32, 2), 62u);
  // Two pixels take 6 bytes, padded to 8. The top byte of each pixel is dropped, so 0xFF010203 is
  // written as 03 02 01.
  EXPECT_EQ(file32.substr(54), std::string("\x03\x02\x01\xC0\xB0\xA0\x00\x00", 8));
}

TEST(PictureFile, SaveBmpReportsFailedWrites) {
  Image32 image;
  ASSERT_EQ(image.Create(4, 4), 1);
  // This Linux device opens normally but fails every write for lack of space, so it tests the
  // writing, while the missing folder below tests the opening.
  EXPECT_EQ(image.SaveBmp("/dev/full"), 0);
  TempDir dir;
  EXPECT_EQ(image.SaveBmp(dir.File("no/such/folder.bmp").c_str()), 0);
}

TEST(BmpFile, InfoReportsTheTrueRowSize) {
  struct Case {
    int width, bits;
    uint64_t stride;
  } cases[] = {{1, 24, 4}, {33, 1, 8}, {9, 4, 8}, {3, 8, 4}, {3, 16, 8}, {5, 32, 20}};
  for (const Case& c : cases) {
    // The negative height stores the rows top first, and the reported size must still come out
    // positive. Depths up to 8 bits get a two-entry palette, which moves the pixel offset from 54
    // to 14 + 40 + 8 = 62.
    const std::string bmp = MakeBmp({c.width, -3, c.bits, std::vector<uint32_t>(c.bits <= 8 ? 2 : 0)},
                                    [](int, int) { return 0u; });
    uint32_t offset = 0;
    uint64_t stride = 0, size = 0;
    ASSERT_EQ(BmpGetInfo(Bytes(bmp), bmp.size(), &offset, &stride, &size), Bytes(bmp) + 14);
    EXPECT_EQ(stride, c.stride) << c.width << "x" << c.bits;
    EXPECT_EQ(size, 3 * c.stride);
    EXPECT_EQ(offset, c.bits <= 8 ? 62u : 54u);
  }
  // The input is refused for its length, and the null output pointers must not be written to on
  // that path.
  EXPECT_EQ(BmpGetInfo(Bytes("BM"), 2, nullptr, nullptr, nullptr), nullptr);
}

TEST(BmpFile, SectionsAndBitsComeFromTheFileOnly) {
  const std::string bmp = MakeBmp({2, 2, 8, {0x000000, 0x123456}, 2}, [](int x, int y) { return (x + y) & 1u; });
  const BmpSection section = BmpCreateDibSection(Bytes(bmp), bmp.size());
  ASSERT_TRUE(section.bitmap);
  EXPECT_EQ(section.stride, 4u);
  EXPECT_EQ(section.bitmap->Colours().size(), 2u);
  EXPECT_EQ(section.bitmap->Colours()[1], 0x123456u);
  // Two rows of 2 pixels, each padded to 4 bytes, make the 8 bytes compared here.
  EXPECT_EQ(0, std::memcmp(section.bits, bmp.data() + 62, 8));
  EXPECT_FALSE(BmpCreateDibSection(Bytes(bmp), bmp.size() - 1).bitmap);
  EXPECT_TRUE(BmpCreateBitmap(Bytes(bmp), bmp.size(), 0));

  // The file header is skipped once: a packed DIB that happens to begin "BM" is not a file.
  EXPECT_EQ(BmpGetBits(Bytes(bmp), bmp.size()), Bytes(bmp) + 62);
  // A bare 14-byte file header in front of a complete BMP. Once it is skipped, the next bytes are
  // "BM" again, which must not be taken for a second file header.
  const std::string twice = "BM" + std::string(12, '\0') + bmp;
  EXPECT_EQ(BmpGetBits(Bytes(twice), twice.size()), nullptr);
  // Twenty bytes end inside the info header.
  EXPECT_EQ(BmpGetBits(Bytes(bmp), 20), nullptr);
}

}  // namespace
