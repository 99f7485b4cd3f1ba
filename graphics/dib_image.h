#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/bitmap.h"
#include "host/device_context.h"

class Archive;

// One DIB section (the host's bitmap) with the memory device context made for it on demand. The base of
// every Image, and on its own the 8-bit glyph canvas of the fonts. Coordinates count from the top-left
// pixel whatever the row order; PixelAddress and the signed GetPitch hide the order from every caller.
class DibImage {
 public:
  explicit DibImage(int bitCount) : bitCount_(bitCount) {}
  DibImage(const DibImage&) = delete;
  DibImage& operator=(const DibImage&) = delete;
  virtual ~DibImage();

  // Makes the pixels: width × |height|, bottom row first for a positive height, every pixel 0, and at 1, 4 or
  // 8 bits a grey ramp as the colour table. Pixels made earlier are released first (a held DC is moved to
  // the new ones). 1 made; 0 when the section cannot be made, and then there are no pixels.
  virtual int Create(int width, int height);
  // Converts the packed DIB of `size` bytes (pixels at `pixels`, or after its colour table when null) into
  // this image's pixels at 16 or 32 bits. 1 done; 0 for an image of another depth or a DIB that does not
  // hold what its header says.
  virtual int LoadDib(const uint8_t* dib, size_t size, const uint8_t* pixels);
  // Loads the picture file (BMP, PNG, "HBM") from the archive, or from disk without one. 1 loaded; 0 for a
  // disk file that cannot be read and for data of no format this image takes or that do not decode. An
  // absent archive entry throws.
  virtual int Load(Archive* archive, const char* name);
  // Writes the image as a 24-bit BMP file. 1 written; 0 when the file cannot be made or a write fails.
  virtual int SaveBmp(const char* path);
  // The memory DC with the pixels selected, made on the first call; each call takes a lock. Null when no
  // DC can be made or there are no pixels.
  virtual host::DeviceContext* GetDC();
  // Gives back one lock; the last one frees the DC. Answers the locks left.
  virtual int ReleaseDC();

  // The signed byte step from one displayed row to the next: -stride for bottom-up rows; 0 without pixels.
  int GetPitch() const;
  // ((width × bits + 31) / 32) × 4; 0 without pixels.
  int GetStride() const;
  int GetWidth() const { return bitmap_ ? bitmap_->Width() : 0; }
  // Signed, as made: positive for bottom-up rows; 0 without pixels.
  int GetHeight() const { return bitmap_ ? bitmap_->Height() : 0; }
  // The bits a pixel of the pixels made; 0 without pixels.
  int GetBitCount() const { return bitmap_ ? bitmap_->BitCount() : 0; }
  // The bits a pixel this image is made with, fixed at construction.
  int Depth() const { return bitCount_; }
  // The address of pixel (x, y) from the top-left. Unchecked: callers clip first.
  uint8_t* PixelAddress(int x, int y) const;

  // Converters of LoadDib: 16 or 32 bits from a packed DIB of 1, 4, 8, 16, 24 or 32 bits; an index past the
  // colour table gives black. 1 converted, 0 for a DIB that does not check out.
  int ToImage16(const uint8_t* dib, size_t size, const uint8_t* pixels);
  int ToImage32(const uint8_t* dib, size_t size, const uint8_t* pixels);
  // Loads an "HBM" file of `size` bytes into this 16-bit image. 1 loaded; 0 when the file is not whole, its
  // sizes are out of range or its packed data do not inflate.
  int LoadHbm(const uint8_t* file, size_t size);

  int DcLockCount() const { return dcLocks_; }
  host::Bitmap* Section() const { return bitmap_.get(); }

 private:
  std::unique_ptr<host::Bitmap> bitmap_;
  host::Bitmap* previousBitmap_ = nullptr;  // what the DC held before ours, while a DC exists
  std::unique_ptr<host::DeviceContext> dc_;
  int dcLocks_ = 0;
  const int bitCount_;
};
