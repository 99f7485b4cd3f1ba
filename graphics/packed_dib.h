#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "graphics/dib_header.h"

// A packed DIB in one block of its own, as the decoders give it: the info header, the colour table, then
// the rows, each padded to ((width × bits + 31) / 32) × 4 bytes, bottom row first for a positive height.
class PackedDib {
 public:
  PackedDib() = default;

  // A block for the header (written) and `entries` colour-table entries; every other byte 0. Empty for a
  // width or height outside kMaxImageSide, a bit count other than 1, 4, 8, 16, 24 or 32, or when memory
  // is short.
  static PackedDib Make(const DibHeader& header, uint32_t entries);

  explicit operator bool() const { return data_ != nullptr; }
  uint8_t* Data() const { return data_.get(); }
  size_t Size() const { return size_; }

  uint8_t* Colours() const { return data_.get() + DibHeader::kSize; }  // entries × (blue, green, red, 0)
  uint8_t* Pixels() const { return Colours() + 4 * size_t{entries_}; }
  size_t Stride() const { return stride_; }
  // Row i in memory order: for a positive height, row 0 is the bottom row of the picture.
  uint8_t* MemoryRow(int i) const { return Pixels() + static_cast<size_t>(i) * stride_; }

 private:
  struct Free {
    void operator()(uint8_t* p) const { std::free(p); }
  };

  std::unique_ptr<uint8_t, Free> data_;
  size_t size_ = 0;
  size_t stride_ = 0;
  uint32_t entries_ = 0;
};
