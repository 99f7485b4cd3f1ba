/*
 * Plays sound buffers through one software mixer per device, whose mix goes either to SDL or to a
 * caller that pulls it. CreateBuffer and Duplicate each build a voice, the SoundBuffer around it
 * registers that voice with the mixer, and the buffer's methods then change the voice's fields.
 * The mixer's mutex guards the voices and the rate against the audio thread. It is not recursive,
 * so a method must release it before calling another that takes it, SoundMixer::Mix included.
 * Buffers share ownership of the mixer and may therefore outlive their device.
 */
#include "host/sound_device.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

#include "host/sound_mixer.h"

namespace host {
namespace {

// Read once per SoundDevice::Create; the device keeps its own copy in output_, so a later change
// leaves existing devices alone.
std::atomic<SoundOutput> chosen_output{SoundOutput::kSystem};

void MixCallback(void* mixer, Uint8* stream, int length) {
  // SDL gives the length in bytes and a stereo 16-bit frame takes 4, so 4096 bytes ask for 1024
  // frames.
  static_cast<SoundMixer*>(mixer)->Mix(reinterpret_cast<int16_t*>(stream), static_cast<size_t>(length) / 4);
}

}  // namespace

void SetSoundOutput(SoundOutput output) { chosen_output.store(output); }

// The mixer receives a bare pointer to the voice, so voice_ must stay the same object until the
// destructor takes it off the list.
SoundBuffer::SoundBuffer(std::shared_ptr<SoundMixer> mixer, std::unique_ptr<SoundVoice> voice, const WaveFormat& format,
                         uint32_t size)
    : mixer_(std::move(mixer)), voice_(std::move(voice)), format_(format), size_(size) {
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  mixer_->Add(voice_.get());
}

// Unregisters the voice before the members are destroyed; otherwise the audio thread could mix
// from freed memory. The lock ends with the body, while mixer_ still keeps the mutex alive.
SoundBuffer::~SoundBuffer() {
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  mixer_->Remove(voice_.get());
}

std::unique_ptr<SoundBuffer> SoundBuffer::Duplicate() const {
  auto voice = std::make_unique<SoundVoice>();
  {
    // This scope must close before the return below, because the new buffer's constructor locks
    // the same mutex.
    const std::lock_guard<std::mutex> lock(mixer_->Mutex());
    // Copies the pointer and not the bytes: a later Unlock on either buffer changes what both
    // play.
    voice->samples = voice_->samples;
    voice->format = voice_->format;
    voice->frequency = voice_->frequency;
    voice->volume = voice_->volume;
    voice->pan = voice_->pan;
  }
  return std::unique_ptr<SoundBuffer>(new SoundBuffer(mixer_, std::move(voice), format_, size_));
}

bool SoundBuffer::Lock(uint32_t offset, uint32_t size, Regions* regions) {
  // A nonzero locked_size_ marks a lock still outstanding, so a second one is refused until
  // Unlock.
  if (regions == nullptr || size == 0 || offset >= size_ || size > size_ || locked_size_ != 0) return false;
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  if (voice_->lost) return false;
  // The caller works on a copy, so the mixer can go on reading the samples without waiting for
  // Unlock. The copy starts with the present bytes, so whatever the caller leaves untouched is
  // written back unchanged.
  staging_.reset(new uint8_t[size]);
  // With size_ 1000, offset 900 and size 300, the first region is 100 bytes from 900 and the
  // second 200 bytes from 0.
  const uint32_t first = std::min(size, size_ - offset);
  const uint8_t* samples = voice_->samples->data();
  std::memcpy(staging_.get(), samples + offset, first);
  std::memcpy(staging_.get() + first, samples, size - first);
  *regions = Regions{staging_.get(), first, size > first ? staging_.get() + first : nullptr, size - first};
  locked_offset_ = offset;
  locked_size_ = size;
  return true;
}

bool SoundBuffer::Unlock(const Regions& regions) {
  // The staging pointer identifies the lock. The sizes in regions are not consulted: the whole
  // span recorded by Lock is copied back, split at the same place.
  if (locked_size_ == 0 || regions.first != staging_.get()) return false;
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  const uint32_t first = std::min(locked_size_, size_ - locked_offset_);
  uint8_t* samples = voice_->samples->data();
  std::memcpy(samples + locked_offset_, staging_.get(), first);
  std::memcpy(samples, staging_.get() + first, locked_size_ - first);
  locked_size_ = 0;
  staging_.reset();
  return true;
}

// Leaves the position alone, so playback resumes where Stop left it. A voice that ran to its end
// was already put back to 0 by the mixer.
bool SoundBuffer::Play(bool loop) {
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  if (voice_->lost) return false;
  voice_->playing = true;
  voice_->looping = loop;
  return true;
}

void SoundBuffer::Stop() {
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  voice_->playing = false;
}

bool SoundBuffer::SetCurrentPosition(uint32_t offset) {
  if (offset >= size_) return false;
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  // The frame number goes in the upper 32 bits with a zero fraction. An offset inside a frame
  // rounds down: byte 10 with 4-byte frames becomes frame 2, which reads back as byte 8.
  voice_->position = static_cast<uint64_t>(offset / format_.block_align) << 32;
  return true;
}

uint32_t SoundBuffer::GetCurrentPosition() const {
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  const uint64_t bytes = (voice_->position >> 32) * format_.block_align;
  return bytes < size_ ? static_cast<uint32_t>(bytes) : 0;
}

uint32_t SoundBuffer::GetStatus() const {
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  // Loss hides the other bits, and a stopped buffer reports 0 even if it last played looping.
  if (voice_->lost) return kSoundLost;
  if (!voice_->playing) return 0;
  return kSoundPlaying | (voice_->looping ? kSoundLooping : 0);
}

bool SoundBuffer::Restore() {
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  // Silence is the middle of the sample range: 0x80 for unsigned 8-bit, 0 for signed 16-bit. The
  // buffer stays stopped, since losing it cleared playing.
  if (voice_->lost)
    std::fill(voice_->samples->begin(), voice_->samples->end(), format_.bits_per_sample == 8 ? 0x80 : 0);
  voice_->lost = false;
  return true;
}

bool SoundBuffer::SetVolume(int32_t volume) {
  // Values out of range are refused rather than clamped, and the old volume stays.
  if (volume < -10000 || volume > 0) return false;
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  voice_->volume = volume;
  return true;
}

int32_t SoundBuffer::GetVolume() const {
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  return voice_->volume;
}

bool SoundBuffer::SetPan(int32_t pan) {
  if (pan < -10000 || pan > 10000) return false;
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  voice_->pan = pan;
  return true;
}

bool SoundBuffer::SetFrequency(uint32_t frequency) {
  if (frequency < kSoundFrequencyMin || frequency > kSoundFrequencyMax) return false;
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  voice_->frequency = frequency;
  return true;
}

SoundDevice::SoundDevice(SoundOutput output) : output_(output), mixer_(std::make_shared<SoundMixer>(44100)) {}

std::unique_ptr<SoundDevice> SoundDevice::Create() {
  std::unique_ptr<SoundDevice> device(new SoundDevice(chosen_output.load()));
  // A pulled device never touches SDL; its caller runs the mixer through Mix.
  if (device->output_ == SoundOutput::kPulled) return device;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return nullptr;
  if (!device->OpenOutput(44100)) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
  }
  return device;
}

SoundDevice::~SoundDevice() {
  if (output_ != SoundOutput::kSystem) return;
  // SDL holds a bare pointer to the mixer, so the output must be closed before mixer_ is released.
  CloseOutput();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SoundDevice::OpenOutput(uint32_t rate) {
  SDL_AudioSpec want{};
  want.freq = static_cast<int>(rate);
  want.format = AUDIO_S16LSB;
  want.channels = 2;
  want.samples = 1024;
  want.callback = MixCallback;
  want.userdata = mixer_.get();
  SDL_AudioSpec have{};
  // Zero allowed changes makes SDL convert to the hardware's format itself, so MixCallback gets
  // exactly the stereo 16-bit layout it assumes. The device opens paused, which leaves time to set
  // the mixer's rate before the first callback.
  sdl_device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (sdl_device_ == 0) return false;
  {
    const std::lock_guard<std::mutex> lock(mixer_->Mutex());
    mixer_->SetRate(rate);
  }
  // Restores the playing state after SetPrimaryFormat has reopened the output.
  if (primary_playing_) SDL_PauseAudioDevice(sdl_device_, 0);
  return true;
}

void SoundDevice::CloseOutput() {
  if (sdl_device_ != 0) SDL_CloseAudioDevice(sdl_device_);
  sdl_device_ = 0;
}

// Only the rate is taken from the format; the output stays stereo 16-bit whatever channels and
// bits it names.
int32_t SoundDevice::SetPrimaryFormat(const WaveFormat& format) {
  if (format.format_tag != 1 || format.channels == 0 || format.samples_per_second < kSoundFrequencyMin ||
      format.samples_per_second > kSoundFrequencyMax) {
    return kSoundInvalidArgument;
  }
  if (output_ == SoundOutput::kPulled) {
    const std::lock_guard<std::mutex> lock(mixer_->Mutex());
    mixer_->SetRate(format.samples_per_second);
    return 0;
  }
  if (format.samples_per_second == OutputRate()) return 0;
  // The mutex must not be held here: closing waits for a running callback, and that callback may
  // be waiting for the mutex.
  CloseOutput();
  return OpenOutput(format.samples_per_second) ? 0 : kSoundFailed;
}

void SoundDevice::PlayPrimary() {
  // Remembered even without an open output, so that OpenOutput can start the next one.
  primary_playing_ = true;
  if (sdl_device_ != 0) SDL_PauseAudioDevice(sdl_device_, 0);
}

void SoundDevice::StopPrimary() {
  primary_playing_ = false;
  if (sdl_device_ != 0) SDL_PauseAudioDevice(sdl_device_, 1);
}

bool SoundDevice::SetMainVolume(int32_t volume) {
  if (volume < -10000 || volume > 0) return false;
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  mixer_->SetMainVolume(volume);
  return true;
}

int32_t SoundDevice::GetMainVolume() const {
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  return mixer_->MainVolume();
}

uint32_t SoundDevice::OutputRate() const {
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  return mixer_->Rate();
}

std::unique_ptr<SoundBuffer> SoundDevice::CreateBuffer(const WaveFormat& format, uint32_t size, int32_t* result) {
  // Block alignment must match the other fields, as 2 channels of 16 bits give 4 bytes. Together
  // with the minimum size this ensures at least one whole frame and a nonzero divisor in
  // SoundVoice::Frames.
  const bool valid =
      format.format_tag == 1 && format.channels > 0 && (format.bits_per_sample == 8 || format.bits_per_sample == 16) &&
      format.block_align == format.channels * format.bits_per_sample / 8 &&
      format.samples_per_second >= kSoundFrequencyMin && format.samples_per_second <= kSoundFrequencyMax &&
      size >= format.block_align && size <= kSoundBufferSizeMax;
  if (!valid) {
    if (result != nullptr) *result = kSoundInvalidArgument;
    return nullptr;
  }
  auto voice = std::make_unique<SoundVoice>();
  voice->samples = std::make_shared<std::vector<uint8_t>>(size, format.bits_per_sample == 8 ? 0x80 : 0);
  voice->format = format;
  // Starting at the format's own rate gives the recorded pitch until SetFrequency changes it.
  voice->frequency = format.samples_per_second;
  if (result != nullptr) *result = 0;
  return std::unique_ptr<SoundBuffer>(new SoundBuffer(mixer_, std::move(voice), format, size));
}

// Takes no lock here because the mixer's Mix locks for itself.
void SoundDevice::Mix(int16_t* out, size_t frames) { mixer_->Mix(out, frames); }

void SoundDevice::LoseBuffers() {
  const std::lock_guard<std::mutex> lock(mixer_->Mutex());
  mixer_->LoseAll();
}

}  // namespace host
