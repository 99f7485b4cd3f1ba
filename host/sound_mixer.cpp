/*
 * Mixes the registered voices into interleaved stereo 16-bit output. Mix holds the mutex
 * throughout, adds each playing voice into a float buffer through MixVoice, and only then rounds
 * and clamps the sums. MixVoice steps through the samples in 32.32 fixed point and also ends or
 * wraps the voice, so play cursors advance only by mixing.
 */
#include "host/sound_mixer.h"

#include <algorithm>
#include <cmath>

namespace host {
namespace {

constexpr uint64_t kOne = uint64_t{1} << 32;

// One channel of a sample frame as a signed 16-bit value.
float SampleAt(const uint8_t* frame, const WaveFormat& format, int channel) {
  // Maps 0 to -32768, 128 to 0 and 255 to 32512.
  if (format.bits_per_sample == 8) return static_cast<float>((static_cast<int>(frame[channel]) - 128) * 256);
  return static_cast<float>(static_cast<int16_t>(frame[2 * channel] | frame[2 * channel + 1] << 8));
}

}  // namespace

// Every 2000 below zero divides the amplitude by ten: -2000 gives 0.1.
float VolumeGain(int32_t volume) {
  if (volume <= -10000) return 0.0f;
  if (volume >= 0) return 1.0f;
  return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

void SoundMixer::Remove(SoundVoice* voice) {
  voices_.erase(std::remove(voices_.begin(), voices_.end(), voice), voices_.end());
}

void SoundMixer::LoseAll() {
  for (SoundVoice* voice : voices_) {
    voice->lost = true;
    voice->playing = false;
  }
}

void SoundMixer::Mix(int16_t* out, size_t frames) noexcept {
  const std::lock_guard<std::mutex> lock(mutex_);
  try {
    // The buffer grows but never shrinks, so repeated calls of the same size allocate nothing.
    if (sum_.size() < frames * 2) sum_.resize(frames * 2);
  } catch (...) {
    // Without memory the output is silence and no voice advances; an exception must not leave a
    // noexcept function.
    std::fill(out, out + frames * 2, 0);
    return;
  }
  std::fill(sum_.begin(), sum_.begin() + static_cast<ptrdiff_t>(frames * 2), 0.0f);
  const float main_gain = VolumeGain(main_volume_);
  for (SoundVoice* voice : voices_) {
    if (voice->playing && !voice->lost) MixVoice(*voice, sum_.data(), frames, main_gain);
  }
  for (size_t i = 0; i < frames * 2; ++i) {
    out[i] = static_cast<int16_t>(std::clamp(std::lrint(sum_[i]), -32768L, 32767L));
  }
}

void SoundMixer::MixVoice(SoundVoice& voice, float* sum, size_t frames, float main_gain) {
  const uint32_t total = voice.Frames();
  if (total == 0 || rate_ == 0) {
    voice.playing = false;
    return;
  }
  const float gain = VolumeGain(voice.volume) * main_gain;
  // Pan only weakens the opposite side: pan 2000 leaves the right at full gain and takes the left
  // to 0.1.
  const float left = gain * (voice.pan > 0 ? VolumeGain(-voice.pan) : 1.0f);
  const float right = gain * (voice.pan < 0 ? VolumeGain(voice.pan) : 1.0f);
  // Source frames per output frame: 22050 Hz at an output rate of 44100 steps by half a frame.
  const uint64_t step = (static_cast<uint64_t>(voice.frequency) << 32) / rate_;
  const uint8_t* data = voice.samples->data();
  const WaveFormat& format = voice.format;
  const int second = format.channels > 1 ? 1 : 0;
  const uint64_t end = static_cast<uint64_t>(total) * kOne;
  for (size_t f = 0; f < frames; ++f) {
    if (voice.position >= end) {
      if (!voice.looping) {
        voice.playing = false;
        voice.position = 0;
        return;
      }
      voice.position %= end;
    }
    const uint32_t at = static_cast<uint32_t>(voice.position >> 32);
    const uint8_t* frame = data + static_cast<size_t>(at) * format.block_align;
    float l = SampleAt(frame, format, 0);
    float r = SampleAt(frame, format, second);
    const uint32_t fraction = static_cast<uint32_t>(voice.position);
    if (fraction != 0) {
      // After the last frame a loop blends towards frame 0, while a single play holds the last
      // frame.
      const uint32_t next_at = at + 1 < total ? at + 1 : (voice.looping ? 0 : at);
      const uint8_t* next = data + static_cast<size_t>(next_at) * format.block_align;
      const float t = static_cast<float>(fraction) / static_cast<float>(kOne);
      l += (SampleAt(next, format, 0) - l) * t;
      r += (SampleAt(next, format, second) - r) * t;
    }
    sum[2 * f] += l * left;
    sum[2 * f + 1] += r * right;
    voice.position += step;
  }
  // An end reached on the last output frame is settled now, so status and cursor are right before
  // the next Mix.
  if (voice.position < end) return;
  if (voice.looping) {
    voice.position %= end;
  } else {
    voice.playing = false;
    voice.position = 0;
  }
}

}  // namespace host
