#pragma once

#include <cstdint>

#include "core/ref_object.h"
#include "host/wave_format.h"
#include "platform/reader.h"
#include "platform/stream_slot.h"

// Sound decoded while it plays, for a streaming slot: its PCM format and length, and the slot's start, first
// fill and block refills. The stream owns one reference to its reader. The operations keep their order.
class SoundStream : public RefInterface {
 public:
  // 1 when the name opened and its sound can be played, else 0.
  virtual int Open(const char* name) = 0;
  // Releases the slot: buffer stopped and released, stream released, flags 0, play id -1. The stream may be
  // gone when this returns. 1.
  virtual int Stop(StreamSlot* slot);
  // Sets up the slot, makes its buffer, fills it and starts it looping: 1; 0 when the fill fails; -1 when the
  // buffer cannot be made.
  virtual int Start(StreamSlot* slot, uint32_t rate, int32_t volume, int32_t pan, int loop);
  virtual int Reserved() = 0;
  // Back to the first sample; 1.
  virtual int Rewind(StreamSlot* slot);
  // Writes count bytes of sound (silence after the end of a pass); the bytes decoded.
  virtual uint32_t Decode(StreamSlot* slot, void* memory, uint32_t count) = 0;
  virtual const host::WaveFormat& GetFormat() { return format_; }
  virtual uint64_t GetLength() = 0;
  virtual Reader* GetReader() { return reader_; }
  // The slot's callback: refills a block (event 0) or ends the slot; 1, 0 when a refill could not lock.
  virtual int Update(StreamSlot* slot, int event);
  virtual int SetBlockSize(StreamSlot* slot) = 0;
  // The first fill: four blocks from the start of the buffer. 1, or 0 when the buffer cannot be locked.
  virtual int Fill(StreamSlot* slot);

 protected:
  explicit SoundStream(Reader* reader) : reader_(reader) {}
  ~SoundStream();

  host::WaveFormat format_;
  Reader* reader_ = nullptr;
  uint64_t length_ = 0;
};

// Silence in the slot's format: 0x80 bytes at 8 bits, else zeros.
void FillSilence(const StreamSlot& slot, void* memory, uint32_t count);
