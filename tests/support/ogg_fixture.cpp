/*
 * Encodes a computed tone as Ogg Vorbis and decodes such data back to PCM, all in memory.
 * Vorbisfile reads the string through callbacks that share one Memory as their file position.
 */
#include "tests/support/ogg_fixture.h"

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

#include "tools/ogg_writer.h"

namespace {

// The string is borrowed and must outlive the decoder. at never passes its size, so the
// subtraction in MemoryRead cannot wrap.
struct Memory {
  const std::string* bytes;
  size_t at = 0;
};

size_t MemoryRead(void* out, size_t size, size_t count, void* source) {
  auto* memory = static_cast<Memory*>(source);
  const size_t left = memory->bytes->size() - memory->at;
  // Counts whole items as fread does: with 10 bytes left and a size of 4, at most 2 are read.
  const size_t n = std::min(left / size, count);
  std::memcpy(out, memory->bytes->data() + memory->at, n * size);
  memory->at += n * size;
  return n;
}

int MemorySeek(void* source, ogg_int64_t offset, int origin) {
  auto* memory = static_cast<Memory*>(source);
  const int64_t base = origin == SEEK_SET   ? 0
                       : origin == SEEK_CUR ? static_cast<int64_t>(memory->at)
                                            : static_cast<int64_t>(memory->bytes->size());
  const int64_t to = base + offset;
  if (to < 0 || to > static_cast<int64_t>(memory->bytes->size())) return -1;
  memory->at = static_cast<size_t>(to);
  return 0;
}

long MemoryTell(void* source) { return static_cast<long>(static_cast<Memory*>(source)->at); }

}  // namespace

std::string EncodeOggTone(uint32_t rate, int channels, uint32_t frames, float frequency) {
  std::vector<float> samples(size_t{frames} * channels);
  for (uint32_t i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / rate;
    for (int c = 0; c < channels; ++c) {
      // Each channel has its own multiple of the frequency, so swapped channels would show.
      // Samples stay between -0.4 and 0.6 and do not clip.
      samples[size_t{i} * channels + c] = static_cast<float>(0.1 + 0.5 * std::cos(2 * M_PI * frequency * (c + 1) * t));
    }
  }
  return EncodeOgg(samples.data(), frames, channels, rate, 0.5f);
}

std::vector<int16_t> DecodeOgg(const std::string& bytes) {
  Memory memory{&bytes};
  OggVorbis_File file;
  const ov_callbacks callbacks{MemoryRead, MemorySeek, nullptr, MemoryTell};
  if (ov_open_callbacks(&memory, &file, nullptr, 0, callbacks) != 0) throw std::runtime_error("not Ogg Vorbis");
  std::vector<int16_t> pcm;
  char chunk[4096];
  int section = 0;
  long got = 0;
  while ((got = ov_read(&file, chunk, sizeof chunk, 0, 2, 1, &section)) != 0) {
    // A negative result reports a gap or damaged data; decoding goes on behind it.
    if (got < 0) continue;
    const size_t old = pcm.size();
    pcm.resize(old + static_cast<size_t>(got) / 2);
    std::memcpy(pcm.data() + old, chunk, static_cast<size_t>(got) / 2 * 2);
  }
  ov_clear(&file);
  return pcm;
}
