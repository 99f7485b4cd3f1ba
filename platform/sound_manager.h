#pragma once

#include <cstdint>

#include "host/sound_device.h"
#include "host/window_handle.h"

// The sound manager: the sound device and its primary buffer, 128 loaded sounds, 32 play channels, the play
// ids and the sound thread, which every 10 ms restores lost buffers, frees finished channels and services
// the streaming slots. Everything that touches a channel, a loaded sound or a streaming slot takes the sound
// lock, which is re-entrant. Volumes are in hundredths of a decibel (-10000..0).

struct SoundParams {
  int enabled = 1;  // 0: no sound at all
  uint32_t sample_rate = 44100;
  uint16_t channels = 2;
  uint16_t bits_per_sample = 16;
  int cooperative_level = 2;
  int high_priority = 0;  // nonzero: the sound thread at the highest priority
};

constexpr int kLoadedSoundCount = 128;
constexpr int kPlayChannelCount = 32;

// 0, or the failing device result (after a box captioned "DirectSound"). With sound switched off or no
// device the game runs silent and the answer is 0.
int32_t SoundInit(host::WindowHandle window, const SoundParams& params);
// Stops the thread, the channels and the streams, frees the loaded sounds, then closes the device.
void SoundExit();
int SoundIsEnabled();

// Replaces what slot 0..127 held with a copy of the wave image.
void SoundLoad(int slot, const void* image, uint32_t size);
// Plays loaded sound 0..127 on channel 0..31 (replacing what it played) or on the lowest free one (-1);
// flags 1 = loop. The play id, or -1.
int32_t SoundPlay(int channel, int sound, uint32_t flags);
void StopChannel(int channel);
void SoundSetMainVolume(int32_t volume);

void SoundLock();
void SoundUnlock();
// Holds the sound lock for a scope.
struct SoundLockGuard {
  SoundLockGuard() { SoundLock(); }
  ~SoundLockGuard() { SoundUnlock(); }
  SoundLockGuard(const SoundLockGuard&) = delete;
  SoundLockGuard& operator=(const SoundLockGuard&) = delete;
};

// A new play id: 0, 1, ... 2^31 - 1, then 0 again; never -1.
int32_t SoundNextId();

// A level 0..255 in hundredths of a decibel: 1000 × log10(level / 255), -10000 at 0 and below, 0 at 255.
int32_t VolumeToAttenuation(int level);

// The device while sound is available; null otherwise.
host::SoundDevice* SoundGetDevice();

// Test seams: the next id to hand out; with a manual thread SoundInit starts none and the test runs each
// turn itself with SoundThreadTurn.
void SoundSetNextId(int32_t id);
void SoundSetManualThread(bool manual);
void SoundThreadTurn();
