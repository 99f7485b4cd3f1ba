/*
 * Writes small pictures into a temporary folder and loads them by base name through a folder
 * archive. The formats differ in width, so the size of the loaded image shows which file was
 * chosen. The remaining tests cover the two kinds of failure: a missing picture, where quiet
 * decides between null and an exception, and a broken one, which throws either way.
 */
#include "script/scr_gui/script_image.h"

#include <gtest/gtest.h>
#include <png.h>
#include <tiffio.h>

#include <cstdio>
#include <jpeglib.h>
#include <string>
#include <vector>

#include "core/archive_folder.h"
#include "core/exception_handle.h"
#include "graphics/image.h"
#include "graphics/image_ref.h"
#include "host/message_box.h"
#include "tests/graphics/image_pixels.h"
#include "tests/graphics/picture_bytes.h"
#include "tests/graphics/picture_writers.h"
#include "tests/support/temp_dir.h"

namespace {

constexpr uint32_t kColour = 0x336699;

// kColour split into channels, for the writers that take samples; the BMP writer takes the packed
// value.
std::vector<int> Rgb(int, int) { return {0x33, 0x66, 0x99}; }

class ScriptImage : public testing::Test {
 protected:
  ScriptImage() : archive_(CreateFolderArchive(dir_.Path().c_str())) {}
  ~ScriptImage() override {
    archive_->Release();
    host::TakeShownMessageBoxes();
  }

  // A picture of the format, `width` × 2 pixels of kColour, as base + extension.
  void Write(const std::string& base, const std::string& extension, int width) {
    // Stays empty for an extension not listed here, which would write a file of no bytes.
    std::string bytes;
    if (extension == ".jpg") bytes = WriteJpeg(width, 2, JCS_RGB, false, Rgb);
    if (extension == ".tif") bytes = WriteTiff(dir_.Path(), TiffSpec(width, 2, 8, 3, PHOTOMETRIC_RGB), Rgb);
    if (extension == ".png") bytes = WritePng(PngSpec(width, 2, 8, PNG_COLOR_TYPE_RGB), Rgb);
    if (extension == ".bmp") bytes = MakeBmp(BmpSpec(width, 2, 24), [](int, int) { return kColour; });
    dir_.Write(base + extension, bytes);
  }

  // The error LoadScriptImage throws for the base name, quiet or not.
  ExceptionHandle ErrorOf(const char* base) {
    // Both modes must throw: a quiet load that returns, even with null, is recorded as a failure.
    // The error handed back is that of the second pass, with quiet 0.
    for (int quiet : {1, 0}) {
      try {
        ImageRef image(LoadScriptImage(archive_, base, quiet));
        ADD_FAILURE() << base << " loaded";
      } catch (const ExceptionHandle& error) {
        if (quiet == 0) return error;
      }
    }
    return {};
  }

  // Declared before archive_, whose initializer uses its path; members are also destroyed in
  // reverse, so the folder outlives the archive.
  TempDir dir_;
  Archive* archive_;
};

TEST_F(ScriptImage, TheFirstOfJpegTiffPngAndBmpThatExistsIsLoaded) {
  // The widths tell the formats apart.
  Write("A010000", ".bmp", 4);
  Write("A010000", ".png", 3);
  Write("A010000", ".tif", 2);
  Write("A010000", ".jpg", 1);
  struct Case {
    const char* removed;  // before the load
    int width;
    int depth;
  } const cases[] = {{"", 1, 16}, {"A010000.jpg", 2, 32}, {"A010000.tif", 3, 32}, {"A010000.png", 4, 32}};
  // The removals add up: each case deletes the winner of the one before, so the next format in
  // order is found. With the JPEG gone the TIFF of width 2 wins, then the PNG of width 3, then the
  // BMP of width 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    if (*c.removed != '\0') std::remove(dir_.File(c.removed).c_str());
    const ImageRef image(LoadScriptImage(archive_, "A010000", 0));
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->GetWidth(), c.width);
    EXPECT_EQ(image->Depth(), c.depth);
    // The JPEG comes out at 16 bits a pixel, so its colour can't be compared as a 32-bit value.
    if (c.depth == 32) {
      // Reads the last pixel of the second row, for width 3 the one at (2, 1), so a picture filled
      // only in part would show.
      EXPECT_EQ(Get32(*image, c.width - 1, 1), kColour) << "opaque, its colour";
    }
  }
}

TEST_F(ScriptImage, AMissingPictureIsNullWhenQuietAndAnErrorOtherwise) {
  EXPECT_EQ(LoadScriptImage(archive_, "A010000", 1), nullptr);
  try {
    LoadScriptImage(archive_, "A010000", 0);
    ADD_FAILURE();
  } catch (const ExceptionHandle& error) {
    EXPECT_STREQ(error.source, "script/scr_gui");
    EXPECT_EQ(error.type, 0);
    EXPECT_STREQ(error.message, "Script Error: file not found 'A010000'.");
  }
}

TEST_F(ScriptImage, APictureThatDoesNotDecodeIsAnErrorEvenWhenQuiet) {
  // Most of the files open with their format's signature and go on with junk. The TIFF start is
  // given its length, 4, because it ends in a zero byte that would otherwise cut the string short.
  // S.bmp has 12 bytes, fewer than the 14 of a BMP file header.
  struct Case {
    const char* file;
    std::string bytes;
    const char* source;
    const char* message;
  } const cases[] = {
      {"J.jpg", std::string(64, 'j'), "script/scr_gui", "Script Error: JPEG decode error 'J'."},
      {"T.tif", std::string("II*\0", 4) + std::string(60, 't'), "script/scr_gui", "Script Error: file not found 'T.tif'."},
      {"P.png", "\x89PNG" + std::string(60, 'p'), "dxdraw/dxdraw", "LoadSurfaceArchive_Dx: file not found 'P.png'.\n"},
      // A BMP would otherwise give an image without pixels that silently shows nothing.
      {"B.bmp", "BM" + std::string(60, 'b'), "script/scr_gui", "Script Error: file not found 'B.bmp'."},
      {"S.bmp", "BM" + std::string(10, '\0'), "script/scr_gui", "Script Error: file not found 'S.bmp'."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    dir_.Write(c.file, c.bytes);
    // The first letter is the base name. Each case has its own letter, because the files of
    // earlier cases stay in the folder and could be found first.
    const std::string base(c.file, 1);
    const ExceptionHandle error = ErrorOf(base.c_str());
    EXPECT_STREQ(error.source, c.source);
    EXPECT_EQ(error.type, 0);
    EXPECT_STREQ(error.message, c.message);
  }
}

}  // namespace
