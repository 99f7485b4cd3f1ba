/*
 * Writes the image as a 24-bit BMP file: both headers in one block, then the rows in memory order,
 * each converted through one reused line buffer. A file that cannot be opened or a failed write
 * gives 0.
 */
#include <vector>

#include "core/file_util.h"
#include "core/little_endian.h"
#include "graphics/dib_header.h"
#include "graphics/dib_image.h"
#include "graphics/pixel_convert.h"

namespace {

constexpr size_t kBmpHeadersSize = kBmpFileHeaderSize + DibHeader::kSize;

// One memory row of a 16- or 32-bit section as blue, green, red bytes; the padding stays 0.
void ToBgrRow(const uint8_t* row, int width, int bitCount, uint8_t* out) {
  for (int x = 0; x < width; ++x, out += 3) {
    const uint32_t c = bitCount == 16 ? Pixel16To32(ReadLe16(row + 2 * x)) : ReadLe32(row + 4 * x);
    out[0] = static_cast<uint8_t>(c);
    out[1] = static_cast<uint8_t>(c >> 8);
    out[2] = static_cast<uint8_t>(c >> 16);
  }
}

}  // namespace

int DibImage::SaveBmp(const char* path) {
  const std::unique_ptr<host::File> file = OpenFileWrite(path);
  if (!file) return 0;
  const int width = GetWidth();
  const int height = GetHeight();
  // The height is widened before it is negated, since negating the lowest int would overflow.
  const size_t rows = static_cast<size_t>(height < 0 ? -int64_t{height} : height);
  // Rows are padded to 4 bytes: a width of 5 takes 15 colour bytes and 1 of padding, so 16.
  const size_t stride = static_cast<size_t>(DibRowSize(width, 24));

  uint8_t headers[kBmpHeadersSize] = {'B', 'M'};
  WriteLe32(headers + 2, static_cast<uint32_t>(kBmpHeadersSize + rows * stride));
  WriteLe32(headers + 10, kBmpHeadersSize);
  DibHeader info;
  info.width = width;
  // The sign is kept, so a reader takes the rows in the order they lie in memory.
  info.height = height;
  info.bitCount = 24;
  WriteDibHeader(headers + kBmpFileHeaderSize, info);
  if (!file->Write(headers, sizeof headers)) return 0;

  const int bitCount = GetBitCount();
  if (bitCount != 16 && bitCount != 32) return 1;
  std::vector<uint8_t> line(stride, 0);
  for (size_t m = 0; m < rows; ++m) {  // memory order: the first row in memory first
    ToBgrRow(bitmap_->Bits() + m * bitmap_->Stride(), width, bitCount, line.data());
    if (!file->Write(line.data(), line.size())) return 0;
  }
  return 1;
}
