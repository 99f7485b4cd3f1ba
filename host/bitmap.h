#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "host/pixel_view.h"

// A device-independent bitmap in plain memory, standing in for a DIB section: rows padded to a multiple of 4
// bytes, the bottom row first in memory for a positive height and the top row first for a negative one, every
// pixel 0 when made. A bitmap of 1, 4 or 8 bits a pixel keeps its colour table (blue, green, red, 0 in each
// little-endian word), which drawing into it maps colours through.
namespace host {

class Bitmap {
 public:
  // The largest pixel block a bitmap holds.
  static constexpr uint64_t kMaxBytes = uint64_t{1} << 30;

  // Null for a width below 1, a height of 0, a bit count other than 1, 4, 8, 16, 24 or 32, more than 2^bits
  // colours, a block past kMaxBytes, or when memory is short.
  static std::unique_ptr<Bitmap> Create(int width, int height, int bitCount, const uint32_t* colours = nullptr,
                                        int colourCount = 0);

  // ((width × bits + 31) / 32) × 4: the bytes of one row with its padding; 0 for sizes out of range.
  static uint64_t RowSize(int64_t width, int bitCount);

  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  int Width() const { return width_; }
  int Height() const { return height_; }  // signed: negative for top-down rows
  int BitCount() const { return bitCount_; }
  size_t Stride() const { return stride_; }
  size_t Size() const { return stride_ * static_cast<size_t>(height_ < 0 ? -int64_t{height_} : height_); }
  uint8_t* Bits() const { return bits_.get(); }
  const std::vector<uint32_t>& Colours() const { return colours_; }
  // The pixels as drawing sees them: top row first whatever the memory order.
  PixelView View() const;

 private:
  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };

  Bitmap() = default;

  int width_ = 0;
  int height_ = 0;
  int bitCount_ = 0;
  size_t stride_ = 0;
  std::unique_ptr<uint8_t, Free> bits_;
  std::vector<uint32_t> colours_;
};

}  // namespace host
