#include "tests/support/ogg_fixture.h"

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace {

void AppendPage(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

struct Memory {
  const std::string* bytes;
  size_t at = 0;
};

size_t MemoryRead(void* out, size_t size, size_t count, void* source) {
  auto* memory = static_cast<Memory*>(source);
  const size_t left = memory->bytes->size() - memory->at;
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
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, static_cast<long>(rate), 0.5f) != 0) {
    throw std::runtime_error("vorbis_encode_init_vbr failed");
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_block block;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 1);

  std::string out;
  ogg_packet header, header_comment, header_code;
  vorbis_analysis_headerout(&dsp, &comment, &header, &header_comment, &header_code);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &header_comment);
  ogg_stream_packetin(&stream, &header_code);
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);

  constexpr uint32_t kChunk = 1024;
  for (uint32_t done = 0; done <= frames;) {
    const uint32_t n = std::min(kChunk, frames - done);
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);
      done = frames + 1;
    } else {
      float** buffers = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (uint32_t i = 0; i < n; ++i) {
        const double t = static_cast<double>(done + i) / rate;
        for (int c = 0; c < channels; ++c) {
          buffers[c][i] = static_cast<float>(0.1 + 0.5 * std::cos(2 * M_PI * frequency * (c + 1) * t));
        }
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      done += n;
    }
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
        ogg_stream_packetin(&stream, &packet);
      }
    }
    // Small pages, so damage to one leaves the others whole.
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);
  }
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);

  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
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
    if (got < 0) continue;
    const size_t old = pcm.size();
    pcm.resize(old + static_cast<size_t>(got) / 2);
    std::memcpy(pcm.data() + old, chunk, static_cast<size_t>(got) / 2 * 2);
  }
  ov_clear(&file);
  return pcm;
}
