/*
 * Tests the part of the sound manager that loads wave images into numbered sounds and plays them
 * on a fixed number of channels. Images are built in memory by Wave, given to SoundLoad and
 * started with SoundPlay, which answers a play id or -1. The fixture mixes the output and turns
 * the sound thread by hand, so a test decides when a finished or lost channel is noticed and can
 * compare exact samples.
 */
#include "platform/sound_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/little_endian.h"
#include "host/trace.h"
#include "tests/platform/pulled_sound.h"

namespace {

// A RIFF/WAVE image: a format chunk of format_size bytes (14, 16 or 18) and a data chunk.
std::string Wave(uint16_t tag, uint16_t channels, uint16_t bits, const std::string& data, uint32_t format_size = 16,
                 bool with_data = true) {
  std::string format(format_size, '\0');
  auto* f = reinterpret_cast<uint8_t*>(format.data());
  // Bytes in a frame: 2 channels of 16 bits make 4.
  const uint16_t align = static_cast<uint16_t>(channels * bits / 8);
  WriteLe16(f, tag);
  WriteLe16(f + 2, channels);
  WriteLe32(f + 4, 8000);
  WriteLe32(f + 8, 8000u * align);
  WriteLe16(f + 12, align);
  // A 14-byte format chunk ends before the bits field, so a parser has to get the sample width
  // some other way, such as from the frame size.
  if (format_size >= 16) WriteLe16(f + 14, bits);
  // The size field holds the body's length without the padding, and an odd body gets one zero byte
  // more, as RIFF requires.
  auto chunk = [](const char* id, const std::string& body) {
    std::string out(id, 4);
    uint8_t size[4];
    WriteLe32(size, static_cast<uint32_t>(body.size()));
    out.append(reinterpret_cast<const char*>(size), 4);
    out += body;
    if (body.size() & 1) out += '\0';
    return out;
  };
  // The LIST chunk has an odd body of 3 bytes, so every image also checks that an unknown chunk is
  // skipped together with its padding: 8 + 3 + 1 = 12 bytes.
  std::string body = "WAVE" + chunk("LIST", "pad") + chunk("fmt ", format);
  if (with_data) body += chunk("data", data);
  return chunk("RIFF", body);
}

TEST(VolumeToAttenuation, FollowsTheLogarithmicScale) {
  // The values fit 1000 * log10(level / 255) cut toward zero: level 254 gives -1.7, so -1. Level 0
  // has no logarithm and, like the negative ones, gets the floor of -10000; levels above 255 count
  // as 255.
  const std::pair<int, int32_t> cases[] = {{-5, -10000}, {0, -10000}, {1, -2406}, {64, -600}, {127, -302},
                                           {128, -299},  {254, -1},   {255, 0},   {300, 0}};
  for (const auto& [level, attenuation] : cases) EXPECT_EQ(VolumeToAttenuation(level), attenuation) << level;
}

TEST(SoundIds, WrapAfterTheLargest31BitId) {
  SoundSetNextId(0x7FFFFFFE);
  EXPECT_EQ(SoundNextId(), 0x7FFFFFFE);
  EXPECT_EQ(SoundNextId(), 0x7FFFFFFF);
  // After the largest id the count goes back to 0 and not to a negative number, since -1 stands
  // for a failed play.
  EXPECT_EQ(SoundNextId(), 0);
  EXPECT_EQ(SoundNextId(), 1);
}

class SoundManager : public PulledSound {};

TEST_F(SoundManager, TakesOnlyWaveImagesItCanPlay) {
  const std::string samples(40, '\x90');
  struct Case {
    const char* what;
    std::string image;
    bool plays;
  };
  std::string truncated = Wave(1, 1, 8, samples);
  // The chunk still claims 40 bytes while 30 remain; the sound is taken with what is there.
  truncated.resize(truncated.size() - 10);  // the data chunk claims more than the image holds
  std::string riff_short = Wave(1, 1, 8, samples);
  // Offset 4 is the RIFF size. "WAVE" and the LIST chunk take 16 bytes and the format chunk runs
  // to 40, so a size of 30 ends inside the format chunk.
  WriteLe32(reinterpret_cast<uint8_t*>(riff_short.data()) + 4, 30);  // the RIFF size ends before the chunks
  const Case cases[] = {
      {"8-bit mono", Wave(1, 1, 8, samples), true},
      {"16-bit stereo", Wave(1, 2, 16, samples), true},
      {"a 14-byte format chunk", Wave(1, 1, 8, samples, 14), true},
      {"an 18-byte format chunk", Wave(1, 2, 16, samples, 18), true},
      {"a data chunk cut by the end of the image", truncated, true},
      {"no data chunk", Wave(1, 1, 8, samples, 16, false), false},
      {"an empty data chunk", Wave(1, 1, 8, ""), false},
      {"a format chunk of 12 bytes", Wave(1, 1, 8, samples, 12), false},
      {"floating point", Wave(3, 1, 32, samples), false},
      {"three channels", Wave(1, 3, 16, samples), false},
      {"24 bits", Wave(1, 1, 24, samples), false},
      {"chunks past the RIFF size", riff_short, false},
      {"not RIFF", "RIFX" + Wave(1, 1, 8, samples).substr(4), false},
      {"eleven bytes", "RIFF\x04\0\0\0WAV", false},
  };
  for (const Case& c : cases) {
    host::TraceCapture trace;
    // All cases use sound 7. A refused image must therefore also remove the sound an earlier case
    // left there, or SoundPlay would still succeed.
    SoundLoad(7, c.image.data(), static_cast<uint32_t>(c.image.size()));
    const int32_t id = SoundPlay(-1, 7, 0);
    EXPECT_EQ(id >= 0, c.plays) << c.what;
    // Checked both ways: the message appears for each refused image and for no accepted one.
    EXPECT_EQ(trace.Text().find("Could not parse wave resource!\n") != std::string::npos, !c.plays) << c.what;
    StopChannel(0);
  }
}

TEST_F(SoundManager, PlaysLoadedSoundsOnChannels) {
  std::string samples;
  // 8-bit samples are unsigned around 128, so 168 and 88 come out as +40 and -40 times 256 in 16
  // bits.
  for (int i = 0; i < 160; ++i) samples += static_cast<char>(128 + (i % 2 ? 40 : -40));
  const std::string image = Wave(1, 1, 8, samples);
  SoundLoad(0, image.data(), static_cast<uint32_t>(image.size()));
  const int32_t first = SoundPlay(-1, 0, 0);
  ASSERT_GE(first, 0);
  // 200 frames run as 80, 80 and 40 with a turn after each. The sound ends at frame 160, so a turn
  // follows its end.
  const std::vector<int16_t> out = Channel(Play(200), 0);
  for (int i = 0; i < 160; ++i) ASSERT_EQ(out[i], (i % 2 ? 40 : -40) * 256) << i;
  for (int i = 160; i < 200; ++i) ASSERT_EQ(out[i], 0) << i;

  // Finished, the channel is free again after a turn: 32 looping plays then fit, a 33rd does not.
  std::vector<int32_t> ids;
  for (int c = 0; c < kPlayChannelCount; ++c) ids.push_back(SoundPlay(-1, 0, 1));
  for (int32_t id : ids) EXPECT_GE(id, 0);
  EXPECT_EQ(SoundPlay(-1, 0, 1), -1);
  // A channel named outright is taken even while it plays; only -1 looks for a free one.
  const int32_t replaced = SoundPlay(5, 0, 0);
  EXPECT_GT(replaced, ids.back());

  // Out of range or empty: nothing happens.
  EXPECT_EQ(SoundPlay(kPlayChannelCount, 0, 0), -1);
  EXPECT_EQ(SoundPlay(-2, 0, 0), -1);
  EXPECT_EQ(SoundPlay(3, kLoadedSoundCount, 0), -1);
  EXPECT_EQ(SoundPlay(3, 9, 0), -1);
  // These calls return nothing to compare; the test only requires that indexes outside the range
  // do no harm.
  SoundLoad(kLoadedSoundCount, image.data(), static_cast<uint32_t>(image.size()));
  SoundLoad(-1, image.data(), static_cast<uint32_t>(image.size()));
  StopChannel(kPlayChannelCount);
  StopChannel(-1);
}

TEST_F(SoundManager, LostSoundsAreRestoredAndLostChannelsFreed) {
  const std::string image = Wave(1, 1, 16, std::string(400, '\x11'));
  SoundLoad(0, image.data(), static_cast<uint32_t>(image.size()));
  // Looping sounds on every channel: unless the loss frees them, the SoundPlay(-1, ...) below
  // finds no place.
  for (int c = 0; c < kPlayChannelCount; ++c) ASSERT_GE(SoundPlay(-1, 0, 1), 0);
  SoundGetDevice()->LoseBuffers();
  SoundThreadTurn();
  const int32_t id = SoundPlay(-1, 0, 0);  // every channel was freed, the sound refilled
  ASSERT_GE(id, 0);
  const std::vector<int16_t> out = Channel(Play(10), 0);
  // Two bytes of 0x11 make the sample 0x1111, which shows that the buffer was filled again from
  // the loaded sound.
  EXPECT_EQ(out[0], 0x1111);
}

}  // namespace
