/*
 * Allocates zeroed pixel blocks for bitmaps and describes them to drawing code. Create checks the
 * sizes before it allocates and takes the stride from RowSize. View turns the signed height into a
 * top pointer and a signed pitch, so drawing need not know the memory order.
 */
#include "host/bitmap.h"

#include <cstring>

namespace host {

uint64_t Bitmap::RowSize(int64_t width, int bitCount) {
  if (width < 1 || width > INT32_MAX || bitCount < 1 || bitCount > 32) return 0;
  // Rounds up to whole 32-bit words: 5 pixels of 24 bits are 120 bits, 151 / 32 gives 4 words, so
  // 16 bytes.
  return (static_cast<uint64_t>(width) * static_cast<uint64_t>(bitCount) + 31) / 32 * 4;
}

std::unique_ptr<Bitmap> Bitmap::Create(int width, int height, int bitCount, const uint32_t* colours,
                                       int colourCount) {
  switch (bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return nullptr;
  }
  if (width < 1 || height == 0 || colourCount < 0) return nullptr;
  if (colourCount > 0 && (bitCount > 8 || colourCount > (1 << bitCount) || colours == nullptr)) return nullptr;
  // Widened before negating, since the negative of the lowest int does not fit in an int.
  const uint64_t rows = height < 0 ? static_cast<uint64_t>(-int64_t{height}) : static_cast<uint64_t>(height);
  const uint64_t stride = RowSize(width, bitCount);
  // Dividing avoids a product that could overflow. The stride is at least 4 here, because width
  // and bit count have passed their checks.
  if (rows > kMaxBytes / stride) return nullptr;

  std::unique_ptr<Bitmap> bitmap(new Bitmap);
  // calloc: large blocks come as fresh zero pages, touched only where drawing goes.
  bitmap->bits_.reset(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(rows * stride), 1)));
  if (!bitmap->bits_) return nullptr;
  bitmap->width_ = width;
  bitmap->height_ = height;
  bitmap->bitCount_ = bitCount;
  bitmap->stride_ = static_cast<size_t>(stride);
  bitmap->colours_.assign(colours, colours + colourCount);
  return bitmap;
}

// The view borrows the pixels and colours, so it must not outlive the bitmap.
PixelView Bitmap::View() const {
  const ptrdiff_t stride = static_cast<ptrdiff_t>(stride_);
  const bool bottomUp = height_ > 0;
  const int rows = bottomUp ? height_ : -height_;
  PixelView view;
  view.top = bits_.get() + (bottomUp ? stride * (rows - 1) : 0);
  view.pitch = bottomUp ? -stride : stride;
  view.width = width_;
  view.height = rows;
  view.bitCount = bitCount_;
  view.colours = colours_.empty() ? nullptr : colours_.data();
  view.colourCount = static_cast<int>(colours_.size());
  return view;
}

}  // namespace host
