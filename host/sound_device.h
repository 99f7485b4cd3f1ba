#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/wave_format.h"

// The sound device the sound manager plays through: secondary buffers mixed in software into the output
// format of the primary buffer, played by SDL2's audio subsystem. Volumes are in hundredths of a decibel
// (-10000 silence .. 0 full), pan from -10000 (left) to 10000 (right), frequencies in Hz. Every operation is
// safe from any thread; the mixer runs on its own.
namespace host {

class SoundMixer;
struct SoundVoice;

// Results of the device's operations: 0 success, else one of these.
constexpr int32_t kSoundFailed = static_cast<int32_t>(0x80004005);
constexpr int32_t kSoundInvalidArgument = static_cast<int32_t>(0x80070057);

constexpr uint32_t kSoundFrequencyMin = 100;
constexpr uint32_t kSoundFrequencyMax = 200000;
constexpr uint32_t kSoundBufferSizeMax = 0x0FFFFFFF;

// Status bits of a buffer.
constexpr uint32_t kSoundPlaying = 0x1;
constexpr uint32_t kSoundLost = 0x2;
constexpr uint32_t kSoundLooping = 0x4;

class SoundBuffer {
 public:
  // A lock of part of a buffer: a span that passes the end of the buffer comes back as two regions, the
  // second from offset 0. What is written there reaches the buffer at Unlock.
  struct Regions {
    uint8_t* first = nullptr;
    uint32_t first_size = 0;
    uint8_t* second = nullptr;
    uint32_t second_size = 0;
  };

  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  // A second buffer sharing these samples, stopped at position 0, with this one's volume, pan and frequency.
  std::unique_ptr<SoundBuffer> Duplicate() const;

  // size bytes from offset (both inside the buffer, size not 0); false when lost or already locked.
  bool Lock(uint32_t offset, uint32_t size, Regions* regions);
  bool Unlock(const Regions& regions);

  bool Play(bool loop);  // false while lost
  void Stop();
  bool SetCurrentPosition(uint32_t offset);
  // The play cursor in bytes.
  uint32_t GetCurrentPosition() const;
  uint32_t GetStatus() const;
  // Gives a lost buffer its memory back (zeroed); its samples must be written again.
  bool Restore();
  bool SetVolume(int32_t volume);
  int32_t GetVolume() const;
  bool SetPan(int32_t pan);
  bool SetFrequency(uint32_t frequency);

  uint32_t Size() const { return size_; }
  const WaveFormat& Format() const { return format_; }

 private:
  friend class SoundDevice;
  SoundBuffer(std::shared_ptr<SoundMixer> mixer, std::unique_ptr<SoundVoice> voice, const WaveFormat& format,
              uint32_t size);

  std::shared_ptr<SoundMixer> mixer_;
  std::unique_ptr<SoundVoice> voice_;
  WaveFormat format_;
  uint32_t size_ = 0;
  std::unique_ptr<uint8_t[]> staging_;  // what a lock hands out
  uint32_t locked_offset_ = 0;
  uint32_t locked_size_ = 0;
};

// Where a device sends its mix.
enum class SoundOutput {
  kSystem,  // SDL2 audio; no device there means no sound device
  kPulled,  // nowhere: the caller pulls the mix with SoundDevice::Mix (tests)
};

class SoundDevice {
 public:
  // Null when the output cannot be opened: the game then runs silent.
  static std::unique_ptr<SoundDevice> Create();
  ~SoundDevice();
  SoundDevice(const SoundDevice&) = delete;
  SoundDevice& operator=(const SoundDevice&) = delete;

  // The primary buffer: the output format (stereo 16-bit at the given rate) and the main volume.
  int32_t SetPrimaryFormat(const WaveFormat& format);
  void PlayPrimary();
  void StopPrimary();
  bool SetMainVolume(int32_t volume);
  int32_t GetMainVolume() const;
  uint32_t OutputRate() const;

  // A secondary buffer of size bytes of PCM (8 or 16 bits, 1 or more channels, at 100..200000 Hz), silent
  // and stopped; null with the result stored when the format or the size is refused.
  std::unique_ptr<SoundBuffer> CreateBuffer(const WaveFormat& format, uint32_t size, int32_t* result);

  // Mixes the next frames of stereo 16-bit output; a pulled device's caller drives the play cursors so.
  void Mix(int16_t* out, size_t frames);

  // Test seam: every buffer reports itself lost, as when another program takes the device.
  void LoseBuffers();

 private:
  explicit SoundDevice(SoundOutput output);
  bool OpenOutput(uint32_t rate);
  void CloseOutput();

  SoundOutput output_;
  std::shared_ptr<SoundMixer> mixer_;
  uint32_t sdl_device_ = 0;
  bool primary_playing_ = false;
};

// Test seam: the output of devices made from now on (kSystem at start).
void SetSoundOutput(SoundOutput output);

}  // namespace host
