/*
 * Keeps loaded sounds as masters and plays one by duplicating its buffer into a channel, while a
 * background thread refills lost buffers, frees finished channels and drives the streams. The
 * tables are worked on under SoundLockGuard, which has to nest: SoundPlay holds one while
 * StopChannel takes another. SoundInit makes the device and starts the thread; SoundExit joins the
 * thread, empties the tables and drops the device last.
 */
#include "platform/sound_manager.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include "core/diagnostics.h"
#include "host/clock.h"
#include "host/thread_priority.h"
#include "platform/streaming.h"
#include "platform/wave_file.h"

namespace {

// The image is a copy of the caller's bytes, kept after loading because a lost buffer is refilled
// from it.
struct LoadedSound {
  std::unique_ptr<uint8_t[]> image;
  uint32_t size = 0;
  std::unique_ptr<host::SoundBuffer> buffer;
};

// A null buffer marks the channel as free, and its id is then -1.
struct PlayChannel {
  std::unique_ptr<host::SoundBuffer> buffer;
  int32_t id = -1;
};

std::recursive_mutex sound_lock;
std::atomic<bool> available{false};
std::atomic<int32_t> next_id{0};
std::unique_ptr<host::SoundDevice> device;
LoadedSound loaded[kLoadedSoundCount];
PlayChannel channels[kPlayChannelCount];

std::thread sound_thread;
std::atomic<bool> stop_flag{false};
int thread_priority = 1;
bool manual_thread = false;

bool FillSoundBuffer(host::SoundBuffer* buffer, const uint8_t* data, uint32_t size) {
  host::SoundBuffer::Regions regions;
  if (buffer == nullptr || data == nullptr || size == 0 || !buffer->Lock(0, size, &regions)) {
    DebugPrintf("Could not fill sound buffer!\n");
    return false;
  }
  std::memcpy(regions.first, data, regions.first_size);
  // Lock can hand the range back in two parts where it wraps round the buffer's end; the second
  // copy carries on in the data where the first stopped.
  if (regions.second != nullptr) std::memcpy(regions.second, data + regions.first_size, regions.second_size);
  return buffer->Unlock(regions);
}

std::unique_ptr<host::SoundBuffer> CreateSoundBuffer(const uint8_t* image, uint32_t size) {
  WaveImage wave;
  if (!ParseWave(image, size, &wave)) return nullptr;
  std::unique_ptr<host::SoundBuffer> buffer = device->CreateBuffer(wave.format, wave.data_size, nullptr);
  // Also catches a failed CreateBuffer, since FillSoundBuffer answers false for a null buffer.
  if (!FillSoundBuffer(buffer.get(), wave.data, wave.data_size)) return nullptr;
  return buffer;
}

void FreeChannel(PlayChannel& channel) {
  if (channel.buffer) channel.buffer->Stop();
  channel.buffer.reset();
  channel.id = -1;
}

// One turn's care of the loaded sounds and the channels, under the lock.
void RestoreAndFree() {
  for (LoadedSound& sound : loaded) {
    if (!sound.buffer || !(sound.buffer->GetStatus() & host::kSoundLost)) continue;
    WaveImage wave;
    // A restore or refill that fails leaves the sound silent; the next turn tries again.
    if (sound.buffer->Restore() && ParseWave(sound.image.get(), sound.size, &wave)) {
      FillSoundBuffer(sound.buffer.get(), wave.data, wave.data_size);
    }
  }
  for (PlayChannel& channel : channels) {
    if (!channel.buffer) continue;
    const uint32_t status = channel.buffer->GetStatus();
    // Dropping the buffer is what makes the channel free again for the search in SoundPlay.
    if ((status & host::kSoundLost) || !(status & host::kSoundPlaying)) FreeChannel(channel);
  }
}

void RunSoundThread() {
  host::RaiseCurrentThreadPriority(thread_priority);
  while (!stop_flag.load()) {
    SoundThreadTurn();
    host::Sleep(10);
  }
}

}  // namespace

int32_t SoundInit(host::WindowHandle window, const SoundParams& params) {
  {
    const SoundLockGuard lock;
    for (LoadedSound& sound : loaded) sound = LoadedSound{};
    for (PlayChannel& channel : channels) channel = PlayChannel{};
    StreamResetSlots();
  }
  // An earlier SoundExit leaves this set, and a new thread would end at once.
  stop_flag.store(false);
  thread_priority = params.high_priority ? 2 : 1;
  available.store(false);
  // An answer of 0 does not promise sound: disabled sound and a missing device give it too, and
  // SoundIsEnabled tells them apart.
  if (!params.enabled) return 0;
  device = host::SoundDevice::Create();
  if (!device) return 0;

  host::WaveFormat format;
  format.channels = params.channels;
  format.samples_per_second = params.sample_rate;
  format.bits_per_sample = params.bits_per_sample;
  // 16 bits and 2 channels make 4 bytes a frame, and at 44100 Hz 176400 bytes per second.
  format.block_align = static_cast<uint16_t>(params.bits_per_sample / 8 * params.channels);
  format.bytes_per_second = params.sample_rate * format.block_align;
  const int32_t result = device->SetPrimaryFormat(format);
  if (result != 0) {
    MessageBoxPrintf(window, "DirectSound", "SetPrimaryFormat(%x)", static_cast<unsigned>(result));
    device.reset();
    return result;
  }
  available.store(true);
  device->PlayPrimary();
  // With a manual thread none is started, and the turns come from calls to SoundThreadTurn; the
  // choice has to be made before SoundInit.
  if (!manual_thread) sound_thread = std::thread(RunSoundThread);
  return 0;
}

void SoundExit() {
  if (!available.load()) return;
  stop_flag.store(true);
  // Joined before the lock is taken: the thread locks on each turn, so waiting for it with the
  // lock held could last for ever.
  if (sound_thread.joinable()) sound_thread.join();
  {
    const SoundLockGuard lock;
    for (int slot = 0; slot < kStreamSlotCount; ++slot) StreamStop(slot);
    for (PlayChannel& channel : channels) FreeChannel(channel);
    for (LoadedSound& sound : loaded) sound = LoadedSound{};
    available.store(false);
  }
  device->StopPrimary();
  device.reset();
}

int SoundIsEnabled() { return available.load() ? 1 : 0; }

void SoundLoad(int slot, const void* image, uint32_t size) {
  if (!available.load() || slot < 0 || slot >= kLoadedSoundCount) return;
  const SoundLockGuard lock;
  LoadedSound& sound = loaded[slot];
  // Emptied first, so a null or empty image simply unloads the slot. Channels hold duplicates of
  // their own and are not stopped.
  sound = LoadedSound{};
  if (image == nullptr || size == 0) return;
  sound.image.reset(new uint8_t[size]);
  std::memcpy(sound.image.get(), image, size);
  sound.size = size;
  sound.buffer = CreateSoundBuffer(sound.image.get(), size);
}

int32_t SoundPlay(int channel, int sound, uint32_t flags) {
  // Held until Play has started: a turn of the sound thread in between would find the new buffer
  // not playing and free it.
  const SoundLockGuard lock;
  if (!available.load() || channel < -1 || channel >= kPlayChannelCount || sound < 0 || sound >= kLoadedSoundCount) {
    return -1;
  }
  if (channel == -1) {
    for (int c = 0; c < kPlayChannelCount && channel == -1; ++c)
      if (!channels[c].buffer) channel = c;
    if (channel == -1) return -1;
  } else {
    // Happens before the sound itself is checked, so asking for an empty slot still silences the
    // channel and answers -1.
    StopChannel(channel);
  }
  if (!loaded[sound].buffer) return -1;
  PlayChannel& target = channels[channel];
  target.buffer = loaded[sound].buffer->Duplicate();
  if (!target.buffer) return -1;
  target.buffer->SetCurrentPosition(0);
  if (!target.buffer->Play((flags & 1) != 0)) {
    FreeChannel(target);
    return -1;
  }
  target.id = SoundNextId();
  return target.id;
}

void StopChannel(int channel) {
  if (channel < 0 || channel >= kPlayChannelCount) return;
  const SoundLockGuard lock;
  FreeChannel(channels[channel]);
}

void SoundSetMainVolume(int32_t volume) {
  if (available.load()) device->SetMainVolume(volume);
}

void SoundLock() { sound_lock.lock(); }
void SoundUnlock() { sound_lock.unlock(); }

int32_t SoundNextId() {
  int32_t id = next_id.load();
  // Wraps from 0x7FFFFFFF to 0, so an id is never negative and cannot be mistaken for the -1 of a
  // failed play. A failed exchange reloads id, and the loop tries again from the fresh value.
  while (!next_id.compare_exchange_weak(id, static_cast<int32_t>((static_cast<uint32_t>(id) + 1) & 0x7FFFFFFFu))) {
  }
  return id;
}

int32_t VolumeToAttenuation(int level) {
  if (level <= 0) return -10000;
  if (level >= 255) return 0;
  // Level 128 gives -299 and level 1 gives -2406; level 0 has no logarithm and drops straight to
  // -10000.
  return static_cast<int32_t>(1000.0 * std::log10(level / 255.0));
}

host::SoundDevice* SoundGetDevice() { return available.load() ? device.get() : nullptr; }

// The mask keeps the value in the non-negative range that SoundNextId hands out.
void SoundSetNextId(int32_t id) { next_id.store(id & 0x7FFFFFFF); }

void SoundSetManualThread(bool manual) { manual_thread = manual; }

void SoundThreadTurn() {
  const SoundLockGuard lock;
  // Tested under the lock, where SoundExit also clears the flag, so a turn does not work on tables
  // that are being emptied.
  if (!available.load()) return;
  RestoreAndFree();
  StreamUpdate();
}
