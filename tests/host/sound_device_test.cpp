/*
 * Plays buffers on a sound device that makes output only when the test asks for it, so the samples
 * can be checked frame by frame with no sound hardware or clock. A test fills a buffer through
 * Lock and Unlock, starts it, then calls Mix for a number of frames, which also moves the play
 * position on. What is checked is the mixed samples, the buffer's status and which calls are
 * refused.
 */
#include "host/sound_device.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// block_align has to be set before bytes_per_second, which multiplies by it: 2 channels at 8000
// give 4 bytes a frame and 32000 a second.
host::WaveFormat Pcm16(uint16_t channels, uint32_t rate) {
  host::WaveFormat format;
  format.channels = channels;
  format.samples_per_second = rate;
  format.bits_per_sample = 16;
  format.block_align = static_cast<uint16_t>(2 * channels);
  format.bytes_per_second = rate * format.block_align;
  return format;
}

struct PulledDevice {
  PulledDevice() {
    // The output kind is chosen before Create.
    host::SetSoundOutput(host::SoundOutput::kPulled);
    device = host::SoundDevice::Create();
    EXPECT_EQ(device->SetPrimaryFormat(Pcm16(2, 8000)), 0);
  }
  std::vector<int16_t> Mix(size_t frames) {
    // The primary format is stereo, so each frame takes two values, left at 2 * i and right at 2 *
    // i + 1.
    std::vector<int16_t> out(frames * 2);
    device->Mix(out.data(), frames);
    return out;
  }
  std::unique_ptr<host::SoundBuffer> Buffer(const host::WaveFormat& format, const std::vector<int16_t>& samples) {
    // Buffer sizes are in bytes, two for each sample. A lock of the whole buffer from 0 does not
    // wrap, so copying the first region fills it.
    auto buffer = device->CreateBuffer(format, static_cast<uint32_t>(samples.size() * 2), nullptr);
    host::SoundBuffer::Regions regions;
    EXPECT_TRUE(buffer->Lock(0, buffer->Size(), &regions));
    std::memcpy(regions.first, samples.data(), regions.first_size);
    EXPECT_TRUE(buffer->Unlock(regions));
    return buffer;
  }
  std::unique_ptr<host::SoundDevice> device;
};

TEST(SoundDevice, ResamplesLinearlyAndStopsAtTheEnd) {
  PulledDevice pulled;
  auto buffer = pulled.Buffer(Pcm16(1, 4000), {0, 1000, 2000, 3000});
  ASSERT_TRUE(buffer->Play(false));
  EXPECT_EQ(buffer->GetStatus(), host::kSoundPlaying);
  const std::vector<int16_t> out = pulled.Mix(10);
  // At 4000 into 8000 each frame advances half a sample: odd frames are midpoints, such as 500
  // between 0 and 1000. Frame 7 has no next sample and holds 3000; frames 8 and 9 are silence.
  const int16_t expected[] = {0, 500, 1000, 1500, 2000, 2500, 3000, 3000, 0, 0};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(out[2 * i], expected[i]) << i;
    EXPECT_EQ(out[2 * i + 1], expected[i]) << i;
  }
  EXPECT_EQ(buffer->GetStatus(), 0u);
  EXPECT_EQ(buffer->GetCurrentPosition(), 0u);
}

TEST(SoundDevice, AppliesVolumePanAndClamps) {
  PulledDevice pulled;
  auto loud = pulled.Buffer(Pcm16(1, 8000), std::vector<int16_t>(8, 30000));
  auto also = loud->Duplicate();  // shares the samples
  ASSERT_TRUE(loud->Play(true));
  ASSERT_TRUE(also->Play(true));
  std::vector<int16_t> out = pulled.Mix(2);
  EXPECT_EQ(out[0], 32767) << "the sum is clamped";

  also->Stop();
  // Volume is in hundredths of a decibel: -600 is -6 dB, a factor of 10^(-6/20) = 0.501187, so
  // 30000 becomes about 15036.
  EXPECT_TRUE(loud->SetVolume(-600));
  EXPECT_TRUE(loud->SetPan(10000));  // right only
  // Volume ends at 0 and pan at -10000. The next mix shows that a refused value leaves the earlier
  // setting in force.
  EXPECT_FALSE(loud->SetVolume(1));
  EXPECT_FALSE(loud->SetPan(-10001));
  out = pulled.Mix(2);
  EXPECT_EQ(out[0], 0);
  EXPECT_NEAR(out[1], 30000 * 0.501187, 1);
  EXPECT_TRUE(pulled.device->SetMainVolume(-10000));
  out = pulled.Mix(2);
  EXPECT_EQ(out[1], 0);
}

TEST(SoundDevice, LocksWrapPastTheEndAndLostBuffersRefuseUntilRestored) {
  PulledDevice pulled;
  auto buffer = pulled.Buffer(Pcm16(1, 8000), std::vector<int16_t>(50, 7));
  host::SoundBuffer::Regions regions;
  // 50 samples are 100 bytes, so 40 bytes from 80 split into 80-99 and 0-19, which are samples
  // 40-49 and 0-9.
  ASSERT_TRUE(buffer->Lock(80, 40, &regions));
  EXPECT_EQ(regions.first_size, 20u);
  EXPECT_EQ(regions.second_size, 20u);
  EXPECT_FALSE(buffer->Lock(0, 2, &regions)) << "one lock at a time";
  std::memset(regions.first, 0, 20);
  std::memset(regions.second, 0, 20);
  ASSERT_TRUE(buffer->Unlock(regions));
  // Tried after Unlock, so that the range is what refuses them and not a lock still held.
  EXPECT_FALSE(buffer->Lock(100, 1, &regions));
  EXPECT_FALSE(buffer->Lock(0, 101, &regions));
  buffer->Play(false);
  const std::vector<int16_t> out = pulled.Mix(50);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(out[2 * i], i < 10 || i >= 40 ? 0 : 7) << i;

  pulled.device->LoseBuffers();
  EXPECT_EQ(buffer->GetStatus(), host::kSoundLost);
  EXPECT_FALSE(buffer->Play(false));
  EXPECT_FALSE(buffer->Lock(0, 2, &regions));
  EXPECT_TRUE(buffer->Restore());
  EXPECT_TRUE(buffer->Play(false));
}

TEST(SoundDevice, RefusesFormatsItCannotPlay) {
  PulledDevice pulled;
  struct Case {
    uint16_t tag, channels, bits;
    uint32_t rate, size;
  };
  // Each row spoils one thing: tag, channels, bits, rate, an empty size, a huge size. The 24-bit
  // row uses 99 bytes, a whole number of 3-byte frames, so its size is not the reason.
  const Case cases[] = {{3, 1, 16, 8000, 100}, {1, 0, 16, 8000, 100}, {1, 1, 24, 8000, 99},
                        {1, 1, 16, 50, 100},   {1, 1, 16, 8000, 0},   {1, 1, 16, 8000, 0x10000000}};
  for (const Case& c : cases) {
    host::WaveFormat format = Pcm16(c.channels, c.rate);
    format.format_tag = c.tag;
    format.bits_per_sample = c.bits;
    format.block_align = static_cast<uint16_t>(c.channels * c.bits / 8);
    int32_t result = 0;
    EXPECT_FALSE(pulled.device->CreateBuffer(format, c.size, &result));
    EXPECT_EQ(result, host::kSoundInvalidArgument);
  }
}

}  // namespace
