/*
 * Keeps the streaming slots and moves them between idle and playing. A play request builds a
 * reader and an Ogg stream, opens it and attaches it to an idle slot, which takes over the
 * reference on success. StreamUpdate, run again and again under the sound lock, compares each play
 * cursor with its block and sends refill and end events through the slot's callback to the stream.
 * A slot is free exactly when it has no buffer, so dropping the buffer is what makes it available
 * again.
 */
#include "platform/streaming.h"

#include "core/ref_object.h"
#include "platform/archive_reader.h"
#include "platform/file_reader.h"
#include "platform/ogg_stream.h"
#include "platform/sound_manager.h"

namespace {

StreamSlot slots[kStreamSlotCount];

bool InRange(int slot) { return slot >= 0 && slot < kStreamSlotCount; }

// The slot playing the id; null for -1 or when none does.
StreamSlot* SlotOf(int32_t id) {
  if (id < 0) return nullptr;
  for (StreamSlot& slot : slots)
    if (slot.buffer && slot.play_id.load() == id) return &slot;
  return nullptr;
}

// Sets the flag and runs a full StreamUpdate, which releases the slot before this returns; the
// other slots get their service in the same call. The caller holds the sound lock.
void RequestStop(StreamSlot* slot) {
  if (slot == nullptr || !slot->buffer || !(slot->flags & kStreamPlaying)) return;
  slot->flags |= kStreamStopRequested;
  StreamUpdate();
}

// Whether the play cursor is still inside the block that ends at the threshold.
bool CursorInBlock(const StreamSlot& slot, uint32_t cursor) {
  const uint32_t size = slot.buffer_size;
  // With 8 blocks of 1000 and a threshold of 7999 the block starts at 7000: cursor 7500 lies 500
  // in, while cursor 100 has wrapped and lies 1100 in, so it has left. Adding size first keeps the
  // unsigned differences from going below zero.
  const uint32_t block_start = (slot.refill_threshold + 1 + size - slot.block_size) % size;
  return (cursor + size - block_start) % size < slot.block_size;
}

}  // namespace

void StreamResetSlots() {
  for (StreamSlot& slot : slots) {
    StreamReleaseSlot(&slot);
    slot.callback = nullptr;
  }
}

int32_t StreamPlay(Archive* archive, const char* name, int slot, int loop, uint32_t rate, int32_t volume, int32_t pan) {
  const SoundLockGuard lock;
  return StreamPlayUnlocked(archive, name, slot, loop, rate, volume, pan);
}

int32_t StreamPlayUnlocked(Archive* archive, const char* name, int slot, int loop, uint32_t rate, int32_t volume,
                           int32_t pan) {
  if (!SoundIsEnabled()) return -1;
  Reader* reader = archive != nullptr ? static_cast<Reader*>(CreateArchiveReader(archive)) : CreateFileReader();
  RefPtr<SoundStream> stream(CreateOggStream(reader));
  if (!stream->Open(name)) return -1;
  const int32_t id = StreamAttach(slot, stream.get(), rate, volume, pan, loop);
  if (id >= 0) stream.release();  // the slot's reference now
  return id;
}

int32_t StreamAttach(int slot, SoundStream* stream, uint32_t rate, int32_t volume, int32_t pan, int loop) {
  if (slot == -1) slot = StreamFindFreeSlot();
  if (!InRange(slot) || stream == nullptr) return -1;
  StreamSlot& target = slots[slot];
  if (target.buffer) return -1;
  target.callback = StreamSlotCallback;
  target.stream = stream;
  if (stream->Start(&target, rate, volume, pan, loop) == 1) return target.play_id.load();
  // A failed fill leaves a buffer behind, a failed creation none. StreamReleaseSlot would not do
  // here: it also releases the stream, whose reference is still the caller's.
  if (target.buffer) target.buffer->Stop();
  target.buffer.reset();
  target.stream = nullptr;
  target.flags = 0;
  target.play_id.store(-1);
  return -1;
}

int StreamStop(int slot) {
  if (!InRange(slot)) return slot;
  const SoundLockGuard lock;
  RequestStop(&slots[slot]);
  return slot;
}

void StreamStopById(int32_t id) {
  const SoundLockGuard lock;
  RequestStop(SlotOf(id));
}

int StreamIsPlaying(int32_t id) {
  const SoundLockGuard lock;
  const StreamSlot* slot = SlotOf(id);
  return slot != nullptr && (slot->flags & kStreamPlaying) ? 1 : 0;
}

int StreamGetState(int32_t id) { return StreamIsPlaying(id); }

int StreamSetVolume(int32_t id, int32_t volume) {
  if (!SoundIsEnabled()) return 1;
  const SoundLockGuard lock;
  StreamSlot* slot = SlotOf(id);
  if (slot == nullptr) return 0;
  slot->buffer->SetVolume(volume);
  return 1;
}

int32_t StreamGetId(int slot) { return InRange(slot) ? slots[slot].play_id.load() : -1; }

int StreamFindFreeSlot() {
  for (int slot = 0; slot < kStreamSlotCount; ++slot)
    if (!slots[slot].buffer) return slot;
  return -1;
}

StreamSlot* StreamGetSlot(int slot) { return InRange(slot) ? &slots[slot] : nullptr; }

void StreamReleaseSlot(StreamSlot* slot) {
  if (slot->buffer) slot->buffer->Stop();
  slot->buffer.reset();
  slot->flags = 0;
  slot->play_id.store(-1);
  SoundStream* stream = slot->stream;
  slot->stream = nullptr;
  if (stream != nullptr) stream->Release();  // last: this may delete the stream that called us
}

std::unique_ptr<host::SoundBuffer> CreateStreamBuffer(const host::WaveFormat& format, uint32_t size, int32_t* result) {
  host::SoundDevice* device = SoundGetDevice();
  if (device == nullptr) {
    if (result != nullptr) *result = host::kSoundFailed;
    return nullptr;
  }
  return device->CreateBuffer(format, size, result);
}

void StreamUpdate() {
  for (StreamSlot& slot : slots) {
    if (!slot.buffer) continue;
    if (slot.buffer->GetStatus() & host::kSoundLost) slot.buffer->Restore();
    if (slot.flags & kStreamStopRequested) {
      StreamReleaseSlot(&slot);
      continue;
    }
    const uint32_t cursor = slot.buffer->GetCurrentPosition();
    slot.last_play_cursor = cursor;
    // One block per turn, whenever the cursor has left its block: a late turn catches up on the next ones
    // instead of letting the cursor run into stale sound.
    if (!CursorInBlock(slot, cursor)) {
      slot.bytes_played += slot.block_size;
      slot.callback(&slot, kStreamEventRefill);
      // The callback may have released the slot; without a buffer there is no block left to track.
      if (!slot.buffer) continue;
      slot.refill_threshold = (slot.refill_threshold + slot.block_size) % slot.buffer_size;
    }
    // Played bytes grow by whole blocks, so with blocks of 1000 a stream of 2500 ends after the
    // third, at 3000. Until then refills go on, even though the decoder has finished.
    if ((slot.flags & kStreamDataEnded) && !(slot.flags & kStreamLoop) && slot.bytes_played >= slot.length) {
      slot.callback(&slot, kStreamEventEnded);
    }
  }
}

int StreamSlotCallback(StreamSlot* slot, int event) {
  if (slot->stream == nullptr) return 0;
  // StreamUpdate's caller already holds this lock; being re-entrant, it can be taken again here
  // without a deadlock.
  const SoundLockGuard lock;
  return slot->stream->Update(slot, event);
}
