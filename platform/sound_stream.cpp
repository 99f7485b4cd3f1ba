/*
 * Plays decoded sound through a looping buffer by writing ahead of the play cursor. Start scales
 * the format to the requested rate, creates the buffer, has Fill decode the first four blocks and
 * only then plays. From there Update writes one block per refill event at write_offset, until a
 * stop request or the end event releases the slot. The slot carries the reader's position from one
 * decode to the next.
 */
#include "platform/sound_stream.h"

#include <cstring>

#include "core/diagnostics.h"
#include "core/window_handle.h"
#include "platform/sound_manager.h"
#include "platform/streaming.h"

namespace {

constexpr uint32_t kFirstFillBlocks = 4;

}  // namespace

void FillSilence(const StreamSlot& slot, void* memory, uint32_t count) {
  std::memset(memory, slot.format.bits_per_sample == 8 ? 0x80 : 0, count);
}

SoundStream::~SoundStream() {
  if (reader_ != nullptr) reader_->Release();
}

// Releasing the slot may delete this object, so no member may be touched after the call; Update
// returns the answer directly.
int SoundStream::Stop(StreamSlot* slot) {
  StreamReleaseSlot(slot);
  return 1;
}

int SoundStream::Start(StreamSlot* slot, uint32_t rate, int32_t volume, int32_t pan, int loop) {
  slot->reader_position = reader_->Tell();
  slot->write_offset = 0;
  slot->bytes_played = 0;
  slot->last_play_cursor = 0;
  slot->format = format_;
  // The rate is a fraction of 4096: 2048 turns 44100 Hz into 22050. The product is 64-bit, as
  // 176400 bytes per second at rate 32768 would not fit in 32 bits.
  slot->format.samples_per_second = static_cast<uint32_t>(uint64_t{rate} * format_.samples_per_second / 4096);
  slot->format.bytes_per_second = static_cast<uint32_t>(uint64_t{rate} * format_.bytes_per_second / 4096);
  SetBlockSize(slot);

  int32_t result = 0;
  slot->buffer = CreateStreamBuffer(slot->format, slot->buffer_size, &result);
  if (!slot->buffer) {
    const host::WaveFormat& f = slot->format;
    MessageBoxPrintf(g_WindowHandle, "DirectSound",
                     "CreateStreamBuffer(%X)\r\n  wFormatTag=%4X\r\n  nChannels=%d\r\n  nSamplesPerSec=%d\r\n  "
                     "nAvgBytesPerSec=%d\r\n  nBlockAlign=%d\r\n  wBitsPerSample=%d\r\n  cbSize=%d\r\n",
                     static_cast<unsigned>(result), f.format_tag, f.channels, static_cast<int>(f.samples_per_second),
                     static_cast<int>(f.bytes_per_second), f.block_align, f.bits_per_sample, f.extra_size);
    return -1;
  }
  slot->flags = kStreamPlaying | (loop ? kStreamLoop : 0);
  // On 0 the slot still has its buffer; StreamAttach stops and frees it.
  if (!Fill(slot)) return 0;
  slot->play_id.store(SoundNextId());
  slot->buffer->SetPan(pan);
  slot->buffer->SetVolume(volume);
  slot->buffer->SetCurrentPosition(0);
  slot->buffer->Play(true);
  return 1;
}

int SoundStream::Rewind(StreamSlot*) { return 1; }

int SoundStream::Fill(StreamSlot* slot) {
  const uint32_t block = slot->block_size;
  host::SoundBuffer::Regions regions;
  if (!slot->buffer->Lock(0, kFirstFillBlocks * block, &regions)) return 0;
  if (regions.second != nullptr) {
    slot->buffer->Unlock(regions);
    return 0;
  }
  uint8_t* region = regions.first;
  const uint32_t size = regions.first_size;
  Decode(slot, region, size);
  slot->write_offset = size;
  if (slot->length < size && (slot->flags & kStreamLoop)) {
    // A short looping stream: repeat it, padded to whole blocks, as often as the region holds it.
    const uint64_t unit = (slot->length + block - 1) / block * block;
    // With blocks of 1000 and a region of 4000, a length of 1500 gives a unit of 2000, copied once
    // more at 2000; a length of 2500 gives 3000, and writing resumes there. Either way
    // write_offset stays on a block boundary.
    uint64_t at = unit;
    while (unit > 0 && at + unit <= size) {
      std::memcpy(region + at, region, static_cast<size_t>(unit));
      at += unit;
    }
    slot->write_offset = static_cast<uint32_t>(at);
  }
  slot->refill_threshold = block - 1;
  slot->bytes_played = 0;
  slot->reader_position = reader_->Tell();
  slot->buffer->Unlock(regions);
  return 1;
}

int SoundStream::Update(StreamSlot* slot, int event) {
  const bool ended = (slot->flags & kStreamDataEnded) != 0;
  const bool loops = (slot->flags & kStreamLoop) != 0;
  if ((slot->flags & kStreamStopRequested) || (event == kStreamEventEnded && ended && !loops)) return Stop(slot);
  if (event != kStreamEventRefill) return 1;
  const uint32_t block = slot->block_size;
  host::SoundBuffer::Regions regions;
  if (!slot->buffer->Lock(slot->write_offset, block, &regions)) return 0;
  // Once the data has ended, a one-shot stream gets silence, so the looping buffer does not replay
  // old sound before the end event.
  if (!ended || loops) {
    reader_->Seek(static_cast<int32_t>(slot->reader_position), 0);
    Decode(slot, regions.first, regions.first_size);
    slot->reader_position = reader_->Tell();
  } else {
    FillSilence(*slot, regions.first, regions.first_size);
  }
  if (regions.second != nullptr) FillSilence(*slot, regions.second, regions.second_size);
  slot->buffer->Unlock(regions);
  slot->write_offset = (slot->write_offset + block) % slot->buffer_size;
  return 1;
}
