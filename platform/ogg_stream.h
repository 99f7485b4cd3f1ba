#pragma once

#include <vorbis/vorbisfile.h>

#include "platform/sound_stream.h"

// An Ogg Vorbis stream decoded with vorbisfile, reading through its reader, as signed 16-bit little-endian
// PCM at the stream's own rate and channels.
class OggStream : public Counted<SoundStream> {
 public:
  // Owns the caller's reference to the reader.
  explicit OggStream(Reader* reader) : Counted<SoundStream>(reader) {}
  ~OggStream() override;

  // 0 when the name does not open, is not Ogg Vorbis, or decodes to no bytes or more than 32 bits of them.
  int Open(const char* name) override;
  int Reserved() override { return 1; }
  int Rewind(StreamSlot* slot) override;
  uint32_t Decode(StreamSlot* slot, void* memory, uint32_t count) override;
  uint64_t GetLength() override { return length_; }
  int SetBlockSize(StreamSlot* slot) override;
  // Ends the decoder and closes the reader; the reader's answer.
  int Close();

  // A run of this many failed reads in a row ends the stream.
  static constexpr int kFailuresToEnd = 16;

 private:
  // Up to count bytes of PCM; fewer when the stream ends or keeps failing.
  uint32_t ReadPcm(uint8_t* out, uint32_t count);

  OggVorbis_File decoder_{};
  bool decoder_open_ = false;
};

// A new OggStream over the reader (count 1), owning the caller's reference to it.
OggStream* CreateOggStream(Reader* reader);
