/*
 * Converts the info header between raw bytes and DibHeader at fixed offsets, so struct padding and
 * host byte order play no part, and works out row and colour-table sizes. The reader and the
 * writer must keep the same offsets. Neither checks lengths or values, so callers provide 40
 * bytes.
 */
#include "graphics/dib_header.h"

#include "core/little_endian.h"
#include "host/bitmap.h"

DibHeader ReadDibHeader(const uint8_t* at) {
  DibHeader h;
  h.size = ReadLe32(at);
  h.width = static_cast<int32_t>(ReadLe32(at + 4));
  // The cast keeps the sign: 0xFFFFFFF0 reads as -16, meaning 16 rows stored top first.
  h.height = static_cast<int32_t>(ReadLe32(at + 8));
  h.planes = ReadLe16(at + 12);
  h.bitCount = ReadLe16(at + 14);
  h.compression = ReadLe32(at + 16);
  h.sizeImage = ReadLe32(at + 20);
  h.xPelsPerMeter = static_cast<int32_t>(ReadLe32(at + 24));
  h.yPelsPerMeter = static_cast<int32_t>(ReadLe32(at + 28));
  h.clrUsed = ReadLe32(at + 32);
  h.clrImportant = ReadLe32(at + 36);
  return h;
}

void WriteDibHeader(uint8_t* at, const DibHeader& h) {
  WriteLe32(at, h.size);
  WriteLe32(at + 4, static_cast<uint32_t>(h.width));
  WriteLe32(at + 8, static_cast<uint32_t>(h.height));
  WriteLe16(at + 12, h.planes);
  WriteLe16(at + 14, h.bitCount);
  WriteLe32(at + 16, h.compression);
  WriteLe32(at + 20, h.sizeImage);
  WriteLe32(at + 24, static_cast<uint32_t>(h.xPelsPerMeter));
  WriteLe32(at + 28, static_cast<uint32_t>(h.yPelsPerMeter));
  WriteLe32(at + 32, h.clrUsed);
  WriteLe32(at + 36, h.clrImportant);
}

uint64_t DibRowSize(int64_t width, int bitCount) { return host::Bitmap::RowSize(width, bitCount); }

uint32_t DibColourCount(const DibHeader& header) {
  // Tested first, so a 24-bit header with clrUsed 16 still gives 0.
  if (header.bitCount > 8) return 0;
  if (header.clrUsed != 0) return header.clrUsed;
  switch (header.bitCount) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
  }
}
