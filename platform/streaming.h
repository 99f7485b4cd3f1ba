#pragma once

#include <cstdint>
#include <memory>

#include "core/archive.h"
#include "host/sound_device.h"
#include "platform/sound_stream.h"
#include "platform/stream_slot.h"

// The four streaming slots. Slots are 0..3 (or -1: any free one); ids are play ids, -1 matching nothing;
// rate 4096 plays as recorded; volumes in hundredths of a decibel, pan as the sound device takes it.

constexpr int kStreamSlotCount = 4;

// Opens name in the archive (or on disk when the archive is null) as an Ogg stream and plays it; the play id,
// or -1. Takes the sound lock; StreamPlayUnlocked is its body, for a caller that holds it.
int32_t StreamPlay(Archive* archive, const char* name, int slot, int loop, uint32_t rate, int32_t volume, int32_t pan);
int32_t StreamPlayUnlocked(Archive* archive, const char* name, int slot, int loop, uint32_t rate, int32_t volume,
                           int32_t pan);
// Plays an opened stream in the slot, which then holds the caller's reference; -1 when the slot is taken or
// the stream does not start (the reference stays the caller's). The caller holds the sound lock.
int32_t StreamAttach(int slot, SoundStream* stream, uint32_t rate, int32_t volume, int32_t pan, int loop);

// Stops the slot at once; answers the slot number (-1 for -1).
int StreamStop(int slot);
void StreamStopById(int32_t id);
// 1 while the stream of that id plays, else 0.
int StreamIsPlaying(int32_t id);
int StreamGetState(int32_t id);
// 1 when set (or with sound off), 0 when no stream has that id.
int StreamSetVolume(int32_t id, int32_t volume);
// The slot's play id without the lock; -1 when idle or for a slot out of range.
int32_t StreamGetId(int slot);
// The lowest idle slot, or -1. The caller holds the sound lock.
int StreamFindFreeSlot();
// The slot record; null out of range.
StreamSlot* StreamGetSlot(int slot);
// Stops and releases the slot's buffer, releases its stream, flags 0, play id -1.
void StreamReleaseSlot(StreamSlot* slot);
// A streaming buffer of size bytes in the format; null with the device's result stored when it cannot be made.
std::unique_ptr<host::SoundBuffer> CreateStreamBuffer(const host::WaveFormat& format, uint32_t size, int32_t* result);
// One service of every slot: restore, stop requests, one refill per slot when its play cursor has left the
// block it was in, and the end of one-shot streams. The caller holds the sound lock.
void StreamUpdate();
// The slots' callback: the stream's Update under the sound lock; 0 without a stream.
int StreamSlotCallback(StreamSlot* slot, int event);

// Sets every slot idle (the sound manager's start).
void StreamResetSlots();
