/*
 * Encodes interleaved float samples to a complete Ogg Vorbis file held in a string. Samples go
 * through the Vorbis analysis in chunks, the finished packets into one Ogg stream, and the pages
 * of that stream to the end of the string. The three header packets come before any sound.
 */
#include "tools/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <stdexcept>

namespace {

// Copies the page at once, because its header and body point into memory the Ogg stream reuses.
void AppendPage(std::string& out, const ogg_page& page) {
  out.append(reinterpret_cast<const char*>(page.header), static_cast<size_t>(page.header_len));
  out.append(reinterpret_cast<const char*>(page.body), static_cast<size_t>(page.body_len));
}

}  // namespace

std::string EncodeOgg(const float* samples, uint32_t frames, int channels, uint32_t rate, float quality) {
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, channels, static_cast<long>(rate), quality) != 0) {
    // The info is cleared by hand before the throw, as nothing else would free it.
    vorbis_info_clear(&info);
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
  // Flushing here closes the header pages, so the sound starts on a page of its own as the Vorbis
  // mapping requires.
  ogg_page page;
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);

  constexpr uint32_t kChunk = 1024;
  // For 2500 frames the chunks are 1024, 1024 and 452; a fourth pass finds n at 0, marks the end
  // and sets done to 2501 to leave the loop. With 0 frames the first pass does this.
  for (uint32_t done = 0; done <= frames;) {
    const uint32_t n = std::min(kChunk, frames - done);
    if (n == 0) {
      vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
      done = frames + 1;
    } else {
      float** buffers = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
      for (uint32_t i = 0; i < n; ++i) {
        // Splits interleaved samples by channel: in stereo, frame 2 comes from samples 4 and 5.
        // size_t keeps the index from wrapping at 32 bits.
        for (int c = 0; c < channels; ++c) buffers[c][i] = samples[(size_t{done} + i) * channels + c];
      }
      vorbis_analysis_wrote(&dsp, static_cast<int>(n));
      done += n;
    }
    // A chunk can yield no block or several, so blocks are drained until none is ready.
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) ogg_stream_packetin(&stream, &packet);
    }
    while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);
  }
  while (ogg_stream_flush(&stream, &page) != 0) AppendPage(out, page);

  // Cleared in reverse order of creation; the info goes last because the analysis state refers to
  // it.
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  return out;
}
