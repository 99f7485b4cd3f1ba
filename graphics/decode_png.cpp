#include "graphics/decode_png.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "core/archive_loading.h"
#include "core/diagnostics.h"
#include "graphics/image_limits.h"
#include "host/message_box.h"

namespace {

// Everything of one decode that outlives a jump back from a library error lives here, on the heap: the
// frames the jump leaves hold nothing that needs destroying.
struct PngDecode {
  const uint8_t* data = nullptr;
  size_t size = 0;
  size_t position = 0;
  PackedDib dib;
  std::vector<png_bytep> rows;
};

void ReadPng(png_structp png, png_bytep out, size_t length) {
  auto* decode = static_cast<PngDecode*>(png_get_io_ptr(png));
  // A short read is an error: the library must not go on with bytes that are not there.
  if (length > decode->size - decode->position) png_error(png, "Read Error");
  std::memcpy(out, decode->data + decode->position, length);
  decode->position += length;
}

[[noreturn]] void PngError(png_structp png, png_const_charp message) {
  char text[1024];
  std::snprintf(text, sizeof text, "%s\n\nOnMemory:\n", message);
  host::MessageBoxStyle style;
  style.icon = host::MessageBoxIcon::Error;
  host::ShowMessageBox(nullptr, text, "libpng error", style);
  png_longjmp(png, 1);
}

// libpng warns on many sound files (colour profiles, for one): a trace line, not a box.
void PngWarning(png_structp, png_const_charp message) { DebugPrintf("libpng warning: %s\n", message); }

// The layout the picture decodes to, with its transformations requested.
struct PngLayout {
  int bits = 0;
  uint32_t entries = 0;
  png_colorp palette = nullptr;  // the PLTE entries of a palette picture, else a grey ramp of `entries`
};

bool ChooseLayout(png_structp png, png_infop info, PngLayout* layout) {
  png_uint_32 width = 0, height = 0;
  int depth = 0, type = 0;
  if (!png_get_IHDR(png, info, &width, &height, &depth, &type, nullptr, nullptr, nullptr)) return false;
  if (!ImageSideInRange(width) || !ImageSideInRange(height)) return false;
  const int sampleDepth = depth;
  if (depth == 16) {
    png_set_strip_16(png);
    depth = 8;
  }
  if (depth == 2) {
    png_set_packing(png);
    depth = 8;
  }
  const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  switch (type) {
    case PNG_COLOR_TYPE_PALETTE:
      if (transparency) {
        png_set_expand(png);
        type = PNG_COLOR_TYPE_RGB_ALPHA;
        break;
      }
      {
        int count = 0;
        if (!png_get_PLTE(png, info, &layout->palette, &count) || count < 1) return false;
        layout->entries = static_cast<uint32_t>(count);
      }
      layout->bits = depth;
      return true;
    case PNG_COLOR_TYPE_GRAY:
      if (transparency) {
        png_set_gray_to_rgb(png);
        png_set_expand(png);
        type = PNG_COLOR_TYPE_RGB_ALPHA;
        break;
      }
      // The ramp follows the samples' own depth: 2-bit samples come unpacked as 0 to 3.
      layout->entries = 1u << (sampleDepth == 2 ? 2 : depth);
      layout->bits = depth;
      return true;
    case PNG_COLOR_TYPE_GRAY_ALPHA:
      png_set_gray_to_rgb(png);
      type = PNG_COLOR_TYPE_RGB_ALPHA;
      break;
    case PNG_COLOR_TYPE_RGB:
      if (transparency) {
        png_set_expand(png);
        type = PNG_COLOR_TYPE_RGB_ALPHA;
      }
      break;
    case PNG_COLOR_TYPE_RGB_ALPHA:
      break;
    default:
      return false;
  }
  png_set_bgr(png);
  layout->bits = type == PNG_COLOR_TYPE_RGB_ALPHA ? 32 : 24;
  return true;
}

void FillColourTable(const PngLayout& layout, uint8_t* table) {
  for (uint32_t j = 0; j < layout.entries; ++j, table += 4) {
    if (layout.palette != nullptr) {
      table[0] = layout.palette[j].blue;
      table[1] = layout.palette[j].green;
      table[2] = layout.palette[j].red;
    } else {
      table[0] = table[1] = table[2] = static_cast<uint8_t>(j * 255 / (layout.entries - 1));
    }
  }
}

// The decode proper; a library error leaves it by a jump, so no local here needs destroying.
bool Decode(png_structp png, png_infop info, PngDecode* decode) {
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  png_set_read_fn(png, decode, ReadPng);
  png_read_info(png, info);
  PngLayout layout;
  if (!ChooseLayout(png, info, &layout)) return false;
  png_set_interlace_handling(png);
  png_read_update_info(png, info);

  DibHeader header;
  header.width = static_cast<int32_t>(png_get_image_width(png, info));
  header.height = static_cast<int32_t>(png_get_image_height(png, info));
  header.bitCount = static_cast<uint16_t>(layout.bits);
  header.clrUsed = layout.entries;
  decode->dib = PackedDib::Make(header, layout.entries);
  // The rows libpng writes must fit the DIB's rows, whatever the transformations made of them.
  if (!decode->dib || png_get_rowbytes(png, info) > decode->dib.Stride() ||
      png_get_channels(png, info) * png_get_bit_depth(png, info) != layout.bits)
    return false;
  FillColourTable(layout, decode->dib.Colours());

  decode->rows.resize(static_cast<size_t>(header.height));
  for (int i = 0; i < header.height; ++i) decode->rows[static_cast<size_t>(i)] = decode->dib.MemoryRow(header.height - 1 - i);
  png_read_image(png, decode->rows.data());
  png_read_end(png, info);
  return true;
}

}  // namespace

PackedDib DecodePng(const void* data, size_t size) {
  const auto decode = std::make_unique<PngDecode>();
  decode->data = static_cast<const uint8_t*>(data);
  decode->size = data != nullptr ? size : 0;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  if (png == nullptr) return {};
  png_infop info = png_create_info_struct(png);
  if (info == nullptr) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return {};
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    return {};
  }
  const bool decoded = Decode(png, info, decode.get());
  png_destroy_read_struct(&png, &info, nullptr);
  return decoded ? std::move(decode->dib) : PackedDib();
}

PackedDib LoadPngArchive(Archive* archive, const char* name) {
  size_t size = 0;
  const std::unique_ptr<uint8_t[]> data = ArchiveLoad(archive, name, &size);
  return DecodePng(data.get(), size);
}
