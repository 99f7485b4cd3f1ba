#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "host/sound_device.h"
#include "host/wave_format.h"

class SoundStream;

// Flags of a streaming slot.
constexpr uint32_t kStreamPlaying = 0x1;
constexpr uint32_t kStreamDataEnded = 0x2;  // the decoder has delivered the last byte of this pass
constexpr uint32_t kStreamLoop = 0x4;
constexpr uint32_t kStreamStopRequested = 0x8;

// Events of a slot's callback.
constexpr int kStreamEventRefill = 0;  // a block has been played: refill the next one
constexpr int kStreamEventEnded = 1;   // the stream has played to its end

// One of the four streaming slots (0 music, 1 and 2 sound effects, 3 voice): a stream played through a
// looping buffer of eight blocks, refilled a block at a time. Idle when it has no buffer. Touched only under
// the sound lock, but for the play id, which anyone may read.
struct StreamSlot {
  uint64_t length = 0;            // decoded length of the stream in bytes
  uint32_t reader_position = 0;   // where the previous decode left the stream's reader
  uint64_t bytes_left = 0;        // bytes of this pass not yet decoded
  uint32_t write_offset = 0;      // where the next block is written
  uint32_t refill_threshold = 0;  // the last byte of the block the play cursor is in
  uint64_t bytes_played = 0;      // grows by a block per refill
  uint32_t last_play_cursor = 0;
  uint32_t block_size = 0;   // bytes per block, whole sample frames
  uint32_t buffer_size = 0;  // 8 blocks
  uint32_t flags = 0;
  host::WaveFormat format;  // the stream's, at the rate played
  std::unique_ptr<host::SoundBuffer> buffer;
  int (*callback)(StreamSlot* slot, int event) = nullptr;
  SoundStream* stream = nullptr;  // the slot owns one reference
  std::atomic<int32_t> play_id{-1};
};
