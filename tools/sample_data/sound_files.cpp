/*
 * Turns a Pcm buffer into a complete file image in memory, compressed or plain, and passes it to
 * WriteFile in one piece.
 */
#include "tools/sample_data/sound_files.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "tools/ogg_writer.h"
#include "tools/sample_data/bytes.h"

void WriteOgg(const std::string& path, const Pcm& pcm, float quality) {
  WriteFile(path, EncodeOgg(pcm.samples.data(), pcm.Frames(), pcm.channels, pcm.rate, quality));
}

void WriteWav(const std::string& path, const Pcm& pcm) {
  std::string bytes;
  const uint32_t data_size = static_cast<uint32_t>(pcm.samples.size() * 2);
  // Bytes in one frame across the channels, 4 for stereo.
  const uint32_t block = static_cast<uint32_t>(pcm.channels) * 2;
  bytes += "RIFF";
  // The RIFF size leaves out its own 8-byte chunk header: 36 further header bytes plus the
  // samples.
  AppendLe32(bytes, 36 + data_size);
  bytes += "WAVEfmt ";
  AppendLe32(bytes, 16);
  AppendLe16(bytes, 1);  // PCM
  AppendLe16(bytes, static_cast<uint32_t>(pcm.channels));
  AppendLe32(bytes, pcm.rate);
  AppendLe32(bytes, pcm.rate * block);
  AppendLe16(bytes, block);
  AppendLe16(bytes, 16);
  bytes += "data";
  AppendLe32(bytes, data_size);
  for (float s : pcm.samples) {
    // Clamping first keeps loud samples from wrapping round to the opposite sign. The scale is
    // symmetric, so -1 becomes -32767, stored as 0x8001.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    AppendLe16(bytes, static_cast<uint32_t>(v) & 0xFFFF);
  }
  WriteFile(path, bytes);
}
