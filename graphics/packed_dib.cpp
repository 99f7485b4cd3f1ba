#include "graphics/packed_dib.h"

#include "graphics/image_limits.h"

PackedDib PackedDib::Make(const DibHeader& header, uint32_t entries) {
  const int64_t rows = header.height < 0 ? -int64_t{header.height} : int64_t{header.height};
  const uint64_t stride = DibRowSize(header.width, header.bitCount);
  switch (header.bitCount) {
    case 1: case 4: case 8: case 16: case 24: case 32: break;
    default: return {};
  }
  if (!ImageSideInRange(header.width) || !ImageSideInRange(rows) || entries > 256) return {};
  const uint64_t size = DibHeader::kSize + 4 * uint64_t{entries} + stride * static_cast<uint64_t>(rows);

  PackedDib dib;
  // calloc: the rows of a large picture come as fresh zero pages, touched only as the decoder fills them.
  dib.data_.reset(static_cast<uint8_t*>(std::calloc(static_cast<size_t>(size), 1)));
  if (!dib.data_) return {};
  dib.size_ = static_cast<size_t>(size);
  dib.stride_ = static_cast<size_t>(stride);
  dib.entries_ = entries;
  WriteDibHeader(dib.data_.get(), header);
  return dib;
}
