/*
 * Feeds vorbisfile from a Reader through callbacks and hands the decoded PCM to a stream slot
 * block by block. Open fills format_ and length_, SetBlockSize turns them into the slot's sizes
 * and byte count, and Decode draws that count down, marking the data as ended when it is used up.
 * The calls therefore have to come in that order.
 */
#include "platform/ogg_stream.h"

#include <algorithm>
#include <climits>

#include "host/sound_device.h"
#include "platform/sound_settings.h"

namespace {

constexpr uint32_t kBlocksPerBuffer = 8;

// Answers in items, as fread does, while the reader counts bytes. A product beyond 32 bits is cut
// to the largest multiple of size that fits: for size 4, 4294967292 bytes.
size_t ReadCallback(void* memory, size_t size, size_t count, void* source) {
  if (size == 0 || count == 0) return 0;
  const size_t bytes = count > UINT32_MAX / size ? UINT32_MAX / size * size : size * count;
  return static_cast<Reader*>(source)->Read(memory, static_cast<uint32_t>(bytes)) / size;
}

int SeekCallback(void* source, ogg_int64_t offset, int origin) {
  if (origin >= 0 && origin <= 2) static_cast<Reader*>(source)->Seek(static_cast<int32_t>(offset), origin);
  // vorbisfile takes -1 for a source that cannot seek, and ov_pcm_total would then give no length.
  return 0;
}

// Does nothing, so ov_clear leaves the reader open for OggStream::Close to close.
int CloseCallback(void*) { return 0; }

long TellCallback(void* source) { return static_cast<long>(static_cast<Reader*>(source)->Tell()); }

// Bytes per block for a stream size in seconds: an eighth of the buffer, whole sample frames; 0 when that
// gives no buffer or one the device cannot make.
uint64_t BlockBytes(const host::WaveFormat& format, int64_t seconds) {
  if (seconds <= 0 || format.block_align == 0) return 0;
  const uint64_t align = format.block_align;
  const uint64_t raw = align * format.samples_per_second * static_cast<uint64_t>(seconds) / kBlocksPerBuffer;
  // Rounds up to a whole sample frame: 1 second of 44100 Hz 16-bit stereo gives raw 22050, and
  // with align 4 a block of 22052.
  const uint64_t block = (raw + align - 1) / align * align;
  return block * kBlocksPerBuffer > host::kSoundBufferSizeMax ? 0 : block;
}

}  // namespace

OggStream::~OggStream() { Close(); }

int OggStream::Open(const char* name) {
  if (!reader_ || !reader_->Open(name)) return 0;
  const ov_callbacks callbacks{ReadCallback, SeekCallback, CloseCallback, TellCallback};
  if (ov_open_callbacks(reader_, &decoder_, nullptr, 0, callbacks) != 0) {
    decoder_ = OggVorbis_File{};
    // vorbisfile leaves the source to its caller when opening fails, so the reader is closed here.
    reader_->Close();
    return 0;
  }
  decoder_open_ = true;
  const vorbis_info* info = ov_info(&decoder_, -1);
  const ogg_int64_t samples = ov_pcm_total(&decoder_, -1);
  // The upper limit on channels keeps block_align within 16 bits: 0x7FFF * 2 = 65534.
  if (info == nullptr || info->channels <= 0 || info->channels > 0x7FFF || info->rate <= 0 || samples <= 0) {
    Close();
    return 0;
  }
  format_.format_tag = 1;
  format_.channels = static_cast<uint16_t>(info->channels);
  format_.samples_per_second = static_cast<uint32_t>(info->rate);
  format_.bits_per_sample = 16;
  format_.block_align = static_cast<uint16_t>(format_.channels * 2);
  format_.bytes_per_second = format_.block_align * format_.samples_per_second;
  format_.extra_size = 0;
  // A length beyond 32 bits could not be counted by the slot; one of 0 would loop without end.
  const uint64_t length = static_cast<uint64_t>(samples) * format_.block_align;
  if (length > UINT32_MAX) {
    Close();
    return 0;
  }
  length_ = length;
  return 1;
}

int OggStream::Close() {
  if (decoder_open_) ov_clear(&decoder_);
  // Lets Close run again, as the destructor does after an explicit Close, without a second
  // ov_clear.
  decoder_open_ = false;
  return reader_ != nullptr ? reader_->Close() : 1;
}

int OggStream::Rewind(StreamSlot*) {
  if (decoder_open_) ov_pcm_seek(&decoder_, 0);
  return 1;
}

int OggStream::SetBlockSize(StreamSlot* slot) {
  slot->flags = 0;
  slot->length = length_;
  slot->bytes_left = length_;
  uint64_t block = BlockBytes(format_, g_StreamSize);
  // A g_StreamSize that gives no usable block falls back to 4 seconds.
  if (block == 0) block = BlockBytes(format_, 4);
  slot->block_size = static_cast<uint32_t>(block);
  slot->buffer_size = static_cast<uint32_t>(block * kBlocksPerBuffer);
  return 1;
}

uint32_t OggStream::ReadPcm(uint8_t* out, uint32_t count) {
  uint32_t done = 0;
  int failures = 0;
  while (done < count && decoder_open_) {
    int section = 0;
    const uint32_t want = count - done;
    // The arguments 0, 2, 1 ask for little-endian, 16-bit, signed samples. One call may give less
    // than was wanted, hence the loop.
    const long got = ov_read(&decoder_, reinterpret_cast<char*>(out + done),
                             want > INT_MAX ? INT_MAX : static_cast<int>(want), 0, 2, 1, &section);
    if (got == 0) break;
    if (got < 0) {
      // A hole or damage in the data: pass over it, but not for ever.
      if (++failures >= kFailuresToEnd) break;
      continue;
    }
    failures = 0;
    done += static_cast<uint32_t>(got);
  }
  return done;
}

uint32_t OggStream::Decode(StreamSlot* slot, void* memory, uint32_t count) {
  // The end is acted on one call late, so the block that finished the pass is still handed out.
  if (slot->flags & kStreamDataEnded) {
    if (!(slot->flags & kStreamLoop)) return 0;
    slot->flags &= ~kStreamDataEnded;
    slot->bytes_left = slot->length;
    Rewind(slot);
  }
  auto* out = static_cast<uint8_t*>(memory);
  const uint32_t want = static_cast<uint32_t>(std::min<uint64_t>(count, slot->bytes_left));
  const uint32_t got = ReadPcm(out, want);
  // The rest of the block, after the end of the pass or of a decoder that ended early, is silence.
  if (got < count) FillSilence(*slot, out + got, count - got);
  // With 1000 bytes left and a count of 4096, got is 1000, 3096 bytes are silence and the pass
  // ends. A got below want ends it too, because the decoder ran dry early.
  if (got < want || got == slot->bytes_left) {
    slot->bytes_left = 0;
    slot->flags |= kStreamDataEnded;
  } else {
    slot->bytes_left -= got;
  }
  return got;
}

OggStream* CreateOggStream(Reader* reader) { return new OggStream(reader); }
