/*
 * Builds bitmap files in memory from a function that gives the value of each pixel. Headers are
 * zero-filled strings with fields written in place at fixed offsets, and one row packer serves
 * both formats. A BMP is the packed DIB with a file header in front, while an HBM has its own
 * 16-byte header and may hold its rows compressed.
 */
#include "tests/graphics/picture_bytes.h"

#include "tools/pack_writer.h"

namespace {

// Rounds up to whole 32-bit units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 = 3 units, so
// 12 bytes.
size_t RowSize(int width, int bits) { return (static_cast<size_t>(width) * bits + 31) / 32 * 4; }

std::string Rows(int width, int rows, int bits, bool bottomUp, const PixelAt& pixel) {
  const size_t stride = RowSize(width, bits);
  std::string out(stride * rows, '\0');
  for (int y = 0; y < rows; ++y) {
    // The pixel function counts from the top, so only the place of the row is flipped: of 3 rows
    // stored bottom first, y = 0 lands in row 2.
    const size_t row = (bottomUp ? rows - 1 - y : y) * stride;
    for (int x = 0; x < width; ++x) {
      const uint32_t v = pixel(x, y);
      switch (bits) {
        // The leftmost pixel takes the highest bit: x = 9 goes to byte 1, shifted left by 6.
        case 1: out[row + x / 8] |= static_cast<char>((v & 1) << (7 - x % 8)); break;
        case 4: out[row + x / 2] |= static_cast<char>((v & 15) << (x % 2 ? 0 : 4)); break;
        case 8: out[row + x] = static_cast<char>(v); break;
        case 16: PutLe16(out, row + 2 * x, static_cast<uint16_t>(v)); break;
        case 24:
          // Lowest byte first, so 0xRRGGBB is stored as blue, green, red.
          for (int b = 0; b < 3; ++b) out[row + 3 * x + b] = static_cast<char>(v >> (8 * b));
          break;
        case 32: PutLe32(out, row + 4 * x, v); break;
      }
    }
  }
  return out;
}

}  // namespace

// Overwrites in place without growing the string, so at + 2 must not exceed its size.
void PutLe16(std::string& bytes, size_t at, uint16_t value) {
  bytes[at] = static_cast<char>(value);
  bytes[at + 1] = static_cast<char>(value >> 8);
}

void PutLe32(std::string& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
}

std::string MakeDib(const BmpSpec& spec, const PixelAt& pixel) {
  std::string header(spec.infoSize, '\0');
  PutLe32(header, 0, spec.infoSize);
  PutLe32(header, 4, static_cast<uint32_t>(spec.width));
  PutLe32(header, 8, static_cast<uint32_t>(spec.height));
  PutLe16(header, 12, 1);
  PutLe16(header, 14, static_cast<uint16_t>(spec.bits));
  // The last field written, ending at byte 36, so infoSize must be at least 36.
  PutLe32(header, 32, spec.colorsUsed);
  std::string table(4 * spec.palette.size(), '\0');
  for (size_t i = 0; i < spec.palette.size(); ++i) PutLe32(table, 4 * i, spec.palette[i] & 0xFFFFFF);
  const int rows = spec.height < 0 ? -spec.height : spec.height;
  return header + table + Rows(spec.width, rows, spec.bits, spec.height > 0, pixel);
}

std::string MakeBmp(const BmpSpec& spec, const PixelAt& pixel) {
  const std::string dib = MakeDib(spec, pixel);
  std::string file(14, '\0');
  file[0] = 'B';
  file[1] = 'M';
  PutLe32(file, 2, static_cast<uint32_t>(14 + dib.size()));
  // With a 40-byte info header and two palette entries the rows start at 14 + 40 + 8 = 62.
  PutLe32(file, 10, static_cast<uint32_t>(14 + spec.infoSize + 4 * spec.palette.size()));
  return file + dib;
}

std::string MakeHbm(int width, int height, bool packed, bool bottomUp, const PixelAt& pixel) {
  std::string header(16, '\0');
  header.replace(0, 3, "HBM");
  PutLe32(header, 4, static_cast<uint32_t>(width));
  PutLe32(header, 8, static_cast<uint32_t>(height));
  header[12] = static_cast<char>((packed ? 0x10 : 0) | (bottomUp ? 0x20 : 0));
  const std::string rows = Rows(width, height, 16, bottomUp, pixel);
  if (!packed) return header + rows;
  const std::string stream = ZlibCompress(rows);
  std::string length(4, '\0');
  // The packed form puts the compressed length, not the unpacked one, before the stream.
  PutLe32(length, 0, static_cast<uint32_t>(stream.size()));
  return header + length + stream;
}
