#include "graphics/dib_image.h"

#include <vector>

namespace {

// The grey ramp of a new section's colour table: entry i is i × step in blue, green and red (8 bits,
// wrapping), the step being 255, 17 or 1 for 2, 16 or 256 entries.
std::vector<uint32_t> GreyRamp(int bitCount) {
  if (bitCount != 1 && bitCount != 4 && bitCount != 8) return {};
  const int entries = 1 << bitCount;
  const uint32_t step = bitCount == 1 ? 255 : bitCount == 4 ? 17 : 1;
  std::vector<uint32_t> ramp(static_cast<size_t>(entries));
  for (int i = 0; i < entries; ++i) {
    const uint32_t v = (static_cast<uint32_t>(i) * step) & 0xFF;
    ramp[static_cast<size_t>(i)] = v << 16 | v << 8 | v;
  }
  return ramp;
}

}  // namespace

DibImage::~DibImage() {
  if (dc_) dc_->RestoreBitmap(previousBitmap_);
}

int DibImage::Create(int width, int height) {
  const std::vector<uint32_t> ramp = GreyRamp(bitCount_);
  std::unique_ptr<host::Bitmap> made =
      host::Bitmap::Create(width, height, bitCount_, ramp.data(), static_cast<int>(ramp.size()));
  // A DC held across the call keeps drawing into whatever this image now has.
  if (dc_) {
    if (made)
      dc_->SelectBitmap(made.get(), nullptr);
    else
      dc_->RestoreBitmap(previousBitmap_);
  }
  bitmap_ = std::move(made);
  return bitmap_ ? 1 : 0;
}

int DibImage::GetPitch() const {
  if (!bitmap_) return 0;
  const int stride = static_cast<int>(bitmap_->Stride());
  return bitmap_->Height() < 0 ? stride : -stride;
}

int DibImage::GetStride() const { return bitmap_ ? static_cast<int>(bitmap_->Stride()) : 0; }

uint8_t* DibImage::PixelAddress(int x, int y) const {
  const int height = bitmap_->Height();
  const int row = height < 0 ? y : height - 1 - y;
  return bitmap_->Bits() + static_cast<ptrdiff_t>(row) * static_cast<ptrdiff_t>(bitmap_->Stride()) +
         static_cast<ptrdiff_t>(x) * bitmap_->BitCount() / 8;
}

host::DeviceContext* DibImage::GetDC() {
  if (dcLocks_ > 0) {
    ++dcLocks_;
    return dc_.get();
  }
  std::unique_ptr<host::DeviceContext> dc = host::DeviceContext::CreateMemory();
  if (!dc || !dc->SelectBitmap(bitmap_.get(), &previousBitmap_)) return nullptr;
  dc_ = std::move(dc);
  dcLocks_ = 1;
  return dc_.get();
}

int DibImage::ReleaseDC() {
  if (!dc_) return dcLocks_;
  if (--dcLocks_ == 0) {
    dc_->RestoreBitmap(previousBitmap_);
    dc_.reset();
    previousBitmap_ = nullptr;
  }
  return dcLocks_;
}
