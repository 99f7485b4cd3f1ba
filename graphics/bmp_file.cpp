/*
 * Turns a BMP or DIB held in memory into a bitmap or a pointer to its pixels. BmpCreateDibSection
 * has BmpGetInfo check the headers and ParseDib work out the layout, then copies colours and
 * pixels into a new bitmap. BmpGetBits copies nothing: its answer is only good while the caller's
 * block lives.
 */
#include "graphics/bmp_file.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "core/little_endian.h"
#include "graphics/dib_header.h"
#include "graphics/dib_layout.h"
#include "graphics/image_limits.h"

const uint8_t* BmpGetInfo(const uint8_t* file, size_t size, uint32_t* bitsOffset, uint64_t* stride,
                          uint64_t* imageSize) {
  if (file == nullptr || size < kBmpFileHeaderSize + DibHeader::kSize) return nullptr;
  const uint8_t* info = file + kBmpFileHeaderSize;
  const DibHeader h = ReadDibHeader(info);
  // Widened before the negation, since the lowest 32-bit height has no positive counterpart in 32
  // bits.
  const int64_t rows = h.height < 0 ? -int64_t{h.height} : int64_t{h.height};
  const uint64_t rowSize = DibRowSize(h.width, h.bitCount);
  if (rowSize == 0 || !ImageSideInRange(h.width) || !ImageSideInRange(rows)) return nullptr;
  // The results are stored after the checks, so on a null answer the caller's variables are
  // unchanged.
  if (bitsOffset != nullptr) *bitsOffset = ReadLe32(file + 10);
  if (stride != nullptr) *stride = rowSize;
  if (imageSize != nullptr) *imageSize = rowSize * static_cast<uint64_t>(rows);
  return info;
}

BmpSection BmpCreateDibSection(const uint8_t* file, size_t size) {
  uint32_t bitsOffset = 0;
  const uint8_t* info = BmpGetInfo(file, size, &bitsOffset, nullptr, nullptr);
  // Keeps file + bitsOffset below from pointing beyond the block.
  if (info == nullptr || bitsOffset > size) return {};
  DibLayout dib;
  if (!ParseDib(info, size - kBmpFileHeaderSize, file + bitsOffset, &dib)) return {};

  // A table may list more colours than the pixels can index; the section keeps those they can.
  std::vector<uint32_t> colours(std::min<uint32_t>(dib.colourCount, dib.header.bitCount <= 8 ? 1u << dib.header.bitCount : 0));
  // Drops the fourth byte of an entry: bytes 10 20 30 FF read as 0xFF302010 and become 0x302010.
  for (uint32_t i = 0; i < colours.size(); ++i) colours[i] = ReadLe32(dib.colours + 4 * i) & 0xFFFFFF;
  BmpSection section;
  // The height keeps its sign, so the rows have the file's order and can be copied as one block.
  section.bitmap = host::Bitmap::Create(dib.width, dib.header.height, dib.header.bitCount, colours.data(),
                                        static_cast<int>(colours.size()));
  if (!section.bitmap) return {};
  section.stride = section.bitmap->Stride();
  section.bits = section.bitmap->Bits();
  std::memcpy(section.bits, dib.pixels, section.bitmap->Size());
  return section;
}

const uint8_t* BmpGetBits(const uint8_t* block, size_t size) {
  if (block != nullptr && size >= 2 && block[0] == 'B' && block[1] == 'M') {
    // Without this test the unsigned subtraction below would wrap for a block shorter than the
    // header.
    if (size < kBmpFileHeaderSize) return nullptr;
    block += kBmpFileHeaderSize;
    size -= kBmpFileHeaderSize;
  }
  DibLayout dib;
  return ParseDib(block, size, nullptr, &dib) ? dib.pixels : nullptr;
}

std::unique_ptr<host::Bitmap> BmpCreateBitmap(const uint8_t* file, size_t size, int /*asSection*/) {
  return BmpCreateDibSection(file, size).bitmap;
}
