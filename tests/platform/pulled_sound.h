#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "host/sound_device.h"
#include "platform/sound_manager.h"
#include "platform/sound_settings.h"

// The sound manager on a device without output, its thread turned by the test: Play mixes the output a
// stretch at a time and runs one sound-thread turn after each, as the real thread does every 10 ms. Base: the
// fixture it adds to.
template <class Base = ::testing::Test>
class PulledSoundOn : public Base {
 protected:
  static constexpr uint32_t kRate = 8000;
  static constexpr size_t kTurnFrames = kRate / 100;  // 10 ms

  void SetUp() override {
    Base::SetUp();
    host::SetSoundOutput(host::SoundOutput::kPulled);
    SoundSetManualThread(true);
    SoundParams params;
    params.sample_rate = kRate;
    ASSERT_EQ(SoundInit(nullptr, params), 0);
    ASSERT_EQ(SoundIsEnabled(), 1);
  }

  void TearDown() override {
    SoundExit();
    g_StreamSize = 4;
    Base::TearDown();
  }

  // frames of stereo output, interleaved, with a turn after every kTurnFrames.
  std::vector<int16_t> Play(size_t frames) {
    std::vector<int16_t> out(frames * 2);
    for (size_t done = 0; done < frames; done += kTurnFrames) {
      const size_t n = std::min(kTurnFrames, frames - done);
      SoundGetDevice()->Mix(out.data() + done * 2, n);
      SoundThreadTurn();
    }
    return out;
  }

  // One channel of interleaved stereo.
  static std::vector<int16_t> Channel(const std::vector<int16_t>& stereo, int channel) {
    std::vector<int16_t> out;
    for (size_t i = static_cast<size_t>(channel); i < stereo.size(); i += 2) out.push_back(stereo[i]);
    return out;
  }
};

using PulledSound = PulledSoundOn<>;
