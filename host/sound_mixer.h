#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "host/wave_format.h"

// Inside the host: the software mixer that every sound buffer of a device plays through.
namespace host {

// The playing state of one sound buffer; guarded by its mixer's mutex.
struct SoundVoice {
  std::shared_ptr<std::vector<uint8_t>> samples;  // shared by a buffer and its duplicates
  WaveFormat format;
  uint64_t position = 0;  // in sample frames, 32.32 fixed point
  uint32_t frequency = 0;
  int32_t volume = 0;  // hundredths of a decibel, -10000..0
  int32_t pan = 0;     // -10000 left .. 10000 right
  bool playing = false;
  bool looping = false;
  bool lost = false;

  uint32_t Frames() const { return static_cast<uint32_t>(samples->size() / format.block_align); }
};

// Gain of a volume in hundredths of a decibel: 10^(mB / 2000), silence at -10000.
float VolumeGain(int32_t volume);

class SoundMixer {
 public:
  explicit SoundMixer(uint32_t rate) : rate_(rate) {}

  std::mutex& Mutex() { return mutex_; }

  // Each with the mutex held.
  void Add(SoundVoice* voice) { voices_.push_back(voice); }
  void Remove(SoundVoice* voice);
  uint32_t Rate() const { return rate_; }
  void SetRate(uint32_t rate) { rate_ = rate; }
  int32_t MainVolume() const { return main_volume_; }
  void SetMainVolume(int32_t volume) { main_volume_ = volume; }
  void LoseAll();

  // Mixes frames of interleaved stereo 16-bit output and advances every playing voice; takes the mutex.
  // Linear resampling from each voice's frequency to the output rate, gains multiplied, sums clamped.
  void Mix(int16_t* out, size_t frames) noexcept;

 private:
  void MixVoice(SoundVoice& voice, float* sum, size_t frames, float main_gain);

  std::mutex mutex_;
  uint32_t rate_;
  int32_t main_volume_ = 0;
  std::vector<SoundVoice*> voices_;
  std::vector<float> sum_;
};

}  // namespace host
