#pragma once

#include <cstdint>

namespace host {

// A PCM sound format, as wave files and sound buffers describe it.
struct WaveFormat {
  uint16_t format_tag = 1;  // 1 PCM
  uint16_t channels = 0;
  uint32_t samples_per_second = 0;
  uint32_t bytes_per_second = 0;
  uint16_t block_align = 0;  // bytes per sample frame
  uint16_t bits_per_sample = 0;
  uint16_t extra_size = 0;
};

}  // namespace host
