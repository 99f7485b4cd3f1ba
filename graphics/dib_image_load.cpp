#include <cstring>
#include <memory>

#include "core/archive_loading.h"
#include "core/file_util.h"
#include "core/inflate_entry.h"
#include "core/little_endian.h"
#include "core/swap_memory.h"
#include "graphics/bmp_file.h"
#include "graphics/decode_png.h"
#include "graphics/dib_header.h"
#include "graphics/dib_image.h"
#include "graphics/image_limits.h"

namespace {

// "HBM": magic, 1 byte, width, height (u32), flags, 3 bytes; with kPacked the packed length (u32) follows.
constexpr size_t kHbmHeaderSize = 16;
constexpr size_t kHbmPackedHeaderSize = 20;
constexpr uint8_t kHbmPacked = 0x10;     // the rows are one zlib stream
constexpr uint8_t kHbmBottomUp = 0x20;   // the rows are stored bottom row first

bool StartsWith(const uint8_t* data, size_t size, const char* magic, size_t at = 0) {
  const size_t n = std::strlen(magic);
  return size >= at + n && std::memcmp(data + at, magic, n) == 0;
}

}  // namespace

int DibImage::Load(Archive* archive, const char* name) {
  size_t size = 0;
  const std::unique_ptr<uint8_t[]> data = archive != nullptr ? ArchiveLoad(archive, name, &size) : LoadFile(name, &size);
  if (!data) return 0;
  if (StartsWith(data.get(), size, "BM")) {
    const uint8_t* info = BmpGetInfo(data.get(), size, nullptr, nullptr, nullptr);
    return info != nullptr ? LoadDib(info, size - kBmpFileHeaderSize, nullptr) : 0;
  }
  if (StartsWith(data.get(), size, "PNG", 1)) {  // the first byte is not looked at
    const PackedDib dib = DecodePng(data.get(), size);
    return dib ? LoadDib(dib.Data(), dib.Size(), nullptr) : 0;
  }
  if (StartsWith(data.get(), size, "HBM") && bitCount_ == 16) return LoadHbm(data.get(), size);
  return 0;
}

int DibImage::LoadHbm(const uint8_t* file, size_t size) {
  if (bitCount_ != 16 || size < kHbmHeaderSize) return 0;
  const uint32_t width = ReadLe32(file + 4);
  const uint32_t height = ReadLe32(file + 8);
  const uint8_t flags = file[12];
  if (!ImageSideInRange(width) || !ImageSideInRange(height)) return 0;
  const size_t stride = static_cast<size_t>(DibRowSize(width, 16));
  const size_t bytes = stride * height;

  // Everything the file claims must be there before anything is made.
  const bool packed = flags & kHbmPacked;
  const uint8_t* data = file + (packed ? kHbmPackedHeaderSize : kHbmHeaderSize);
  size_t dataSize = 0;
  if (packed) {
    if (size < kHbmPackedHeaderSize) return 0;
    dataSize = ReadLe32(file + 16);
    if (dataSize > size - kHbmPackedHeaderSize) return 0;
  } else {
    if (bytes > size - kHbmHeaderSize) return 0;
  }

  if (!Create(static_cast<int>(width), static_cast<int>(height))) return 0;
  const bool reverse = (GetPitch() < 0) != ((flags & kHbmBottomUp) != 0);
  uint8_t* const bits = bitmap_->Bits();
  if (!packed) {
    if (!reverse) {
      std::memcpy(bits, data, bytes);
    } else {
      for (uint32_t i = 0; i < height; ++i) std::memcpy(bits + (height - 1 - i) * stride, data + i * stride, stride);
    }
    return 1;
  }
  // A stream that ends early leaves the rest of the rows 0.
  if (InflateStream(data, dataSize, bits, bytes, nullptr) != nullptr) return 0;
  if (reverse)
    for (uint32_t i = 0; i < height / 2; ++i) SwapMemory(bits + i * stride, bits + (height - 1 - i) * stride, stride);
  return 1;
}
