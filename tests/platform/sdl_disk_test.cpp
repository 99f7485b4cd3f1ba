// The real output path: SDL2's audio subsystem with its "disk" driver, which writes the mixed output to a
// file at the pace of a sound card.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "host/clock.h"
#include "host/file.h"
#include "host/sound_device.h"
#include "platform/sound_manager.h"
#include "platform/sound_settings.h"
#include "platform/streaming.h"
#include "tests/support/ogg_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// Finds the first frame that is not silent. step is the number of channels: 2 looks at the left
// samples of interleaved stereo, 1 at each sample of a mono reference.
size_t FirstSound(const std::vector<int16_t>& samples, size_t step) {
  for (size_t i = 0; i < samples.size(); i += step)
    if (samples[i] != 0) return i / step;
  return samples.size();
}

TEST(SdlDiskOutput, AStreamPlayedThroughSdlWritesItsPcm) {
  TempDir dir;
  const std::string output = dir.File("out.raw");
  // Both variables must be set before SoundInit, since SDL looks them up when it starts its audio
  // and opens the device.
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  host::SetSoundOutput(host::SoundOutput::kSystem);
  // Short blocks of 1000 frames at this rate, so the 2000-frame tone is two blocks and its end is
  // noticed soon.
  g_StreamSize = 1;

  constexpr uint32_t kRate = 8000;
  const std::string ogg = EncodeOggTone(kRate, 1, 2000);
  const std::vector<int16_t> reference = DecodeOgg(ogg);
  SoundParams params;
  params.sample_rate = kRate;
  ASSERT_EQ(SoundInit(nullptr, params), 0);
  ASSERT_EQ(SoundIsEnabled(), 1) << "SDL's disk audio driver did not open";
  const int32_t id = StreamPlay(nullptr, dir.Write("tone.ogg", ogg).c_str(), 0, 0, 4096, 0, 0);
  ASSERT_GE(id, 0);
  const uint32_t start = host::TimeGetTime();
  while (StreamIsPlaying(id) && host::TimeGetTime() - start < 5000) host::Sleep(20);
  // Tells a stream that ended from a wait that ran out after five seconds.
  EXPECT_EQ(StreamIsPlaying(id), 0);
  SoundExit();

  // Read only after SoundExit, when the output is no longer being written.
  const auto file = host::File::OpenRead(output.c_str());
  ASSERT_TRUE(file);
  std::vector<int16_t> written(file->Size() / 2);
  ASSERT_TRUE(file->ReadExactAt(0, written.data(), written.size() * 2));
  const size_t begins = FirstSound(written, 2);
  const size_t reference_begins = FirstSound(reference, 1);
  ASSERT_GE(begins, reference_begins);
  // The output runs before the stream starts, so silence comes first. The decoded tone may itself
  // start with zeros, which are taken off: sound at frame 1500 of the file and frame 1 of the
  // reference puts the tone's start at 1499.
  const size_t offset = begins - reference_begins;
  ASSERT_GE(written.size() / 2, offset + reference.size()) << "the tone was not written whole";
  for (size_t i = 0; i < reference.size(); ++i) {
    // The file is interleaved stereo and the tone mono, so both samples of a frame must equal the
    // one decoded sample.
    ASSERT_EQ(written[2 * (offset + i)], reference[i]) << "frame " << i;
    ASSERT_EQ(written[2 * (offset + i) + 1], reference[i]) << "frame " << i;
  }
}

}  // namespace
