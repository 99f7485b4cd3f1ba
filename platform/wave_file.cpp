/*
 * Reads a RIFF/WAVE image by walking its chunks. Parse checks the header, steps from chunk to
 * chunk until it has both a format and data, and lets ReadFormat accept or refuse the format. The
 * result points into the image instead of copying the samples, so the image must outlive it.
 */
#include "platform/wave_file.h"

#include <algorithm>
#include <cstring>

#include "core/diagnostics.h"
#include "core/little_endian.h"

namespace {

bool ReadFormat(const uint8_t* chunk, uint32_t size, host::WaveFormat* format) {
  // The bits field is optional: 14 bytes with 2 channels and a block alignment of 4 give 4 * 8 / 2
  // = 16 bits.
  if (size < 14) return false;
  format->format_tag = ReadLe16(chunk);
  format->channels = ReadLe16(chunk + 2);
  format->samples_per_second = ReadLe32(chunk + 4);
  format->bytes_per_second = ReadLe32(chunk + 8);
  format->block_align = ReadLe16(chunk + 12);
  // A 14-byte chunk has no bits field: PCM's block alignment tells it.
  format->bits_per_sample =
      size >= 16 ? ReadLe16(chunk + 14)
                 : static_cast<uint16_t>(format->channels != 0 ? format->block_align * 8 / format->channels : 0);
  format->extra_size = 0;
  return format->format_tag == 1 && (format->channels == 1 || format->channels == 2) &&
         (format->bits_per_sample == 8 || format->bits_per_sample == 16) &&
         format->block_align == format->channels * format->bits_per_sample / 8 && format->samples_per_second != 0;
}

bool Parse(const uint8_t* image, size_t size, WaveImage* wave) {
  if (image == nullptr || size < 12 || std::memcmp(image, "RIFF", 4) != 0 || std::memcmp(image + 8, "WAVE", 4) != 0) {
    return false;
  }
  // The RIFF size does not count the first 8 bytes, hence the 8 added.
  const size_t end = std::min<size_t>(size, 8 + static_cast<size_t>(ReadLe32(image + 4)));
  bool have_format = false;
  bool have_data = false;
  size_t at = 12;
  while (at + 8 <= end && !(have_format && have_data)) {
    const uint8_t* id = image + at;
    const uint32_t chunk_size = ReadLe32(image + at + 4);
    const size_t body = at + 8;
    const size_t present = std::min<size_t>(chunk_size, end - body);
    if (!have_format && std::memcmp(id, "fmt ", 4) == 0) {
      if (present < chunk_size || !ReadFormat(image + body, chunk_size, &wave->format)) return false;
      have_format = true;
    } else if (!have_data && std::memcmp(id, "data", 4) == 0) {
      wave->data = image + body;
      wave->data_size = static_cast<uint32_t>(present);
      have_data = true;
    }
    if (present < chunk_size) break;
    // Chunks are padded to an even length: a body at 20 with 5 bytes puts the next chunk at 26.
    at = body + chunk_size + (chunk_size & 1);
  }
  return have_format && have_data && wave->data_size >= wave->format.block_align;
}

}  // namespace

bool ParseWave(const uint8_t* image, size_t size, WaveImage* wave) {
  // Parsed into a local, so a failure leaves the caller's record as it was.
  WaveImage parsed;
  if (!Parse(image, size, &parsed)) {
    DebugPrintf("Could not parse wave resource!\n");
    return false;
  }
  *wave = parsed;
  return true;
}
