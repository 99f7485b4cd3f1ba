/*
 * Tests Ogg streams played from disk through a few slots, each with a ring buffer of eight blocks
 * that sound-thread turns refill. Tone writes a file and keeps its decoded samples; the test
 * starts it with StreamPlay, mixes output with Play and compares the two sample by sample. Streams
 * take their ids from the same counter as the channel sounds, and a slot falls back to id -1 when
 * its stream stops or ends. Most tests set g_StreamSize before StreamPlay, because the block size
 * is settled when a stream starts.
 */
#include "platform/streaming.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/message_box.h"
#include "platform/sound_settings.h"
#include "tests/platform/pulled_sound.h"
#include "tests/support/ogg_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

class Streaming : public PulledSound {
 protected:
  // A mono tone at the output rate: the mix then carries the decoded samples unchanged.
  std::string Tone(uint32_t frames, const char* name = "tone.ogg") {
    const std::string bytes = EncodeOggTone(kRate, 1, frames);
    // Vorbis does not keep samples exactly, so the output is compared with a decoding of the same
    // file and not with the tone that was encoded.
    reference_ = DecodeOgg(bytes);
    return dir_.Write(name, bytes);
  }

  // Destroyed with the fixture, after TearDown has shut the sound down, so the files outlast the
  // streams that read them.
  TempDir dir_;
  std::vector<int16_t> reference_;
};

TEST_F(Streaming, BlockSizesFollowTheStreamAndTheStreamSizeSetting) {
  struct Case {
    uint32_t rate;
    int channels;
    int32_t stream_size;
    uint32_t play_rate;
    uint32_t block;
  };
  // A play rate of 4096 is the file's own speed. A block is bytes per second * StreamSize / 8:
  // 44100 Hz stereo has 176,400 bytes a second, so StreamSize 4 gives 88,200, half a second.
  const Case cases[] = {
      {44100, 2, 4, 4096, 88200},       // 705,600-byte buffer
      {22050, 1, 3, 4096, 16538},       // 16,537.5 rounded to whole frames
      {22050, 1, 0, 4096, 22050},       // 0 would give no buffer: as 4
      {22050, 1, -3, 4096, 22050},      // as 4
      {44100, 2, 100000, 4096, 88200},  // a buffer the device cannot make: as 4
      {22050, 1, 4, 8192, 22050},       // twice the rate, the same seconds of the stream
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rate) + " Hz, StreamSize " + std::to_string(c.stream_size));
    g_StreamSize = c.stream_size;
    const std::string path = dir_.Write("b.ogg", EncodeOggTone(c.rate, c.channels, 1000));
    const int32_t id = StreamPlay(nullptr, path.c_str(), 0, 0, c.play_rate, 0, 0);
    ASSERT_GE(id, 0);
    const StreamSlot* slot = StreamGetSlot(0);
    EXPECT_EQ(slot->block_size, c.block);
    EXPECT_EQ(slot->buffer_size, 8 * c.block);
    // The rate is scaled by play_rate / 4096: 22050 * 8192 / 4096 = 44100. The length below stays
    // that of the decoded file, whatever the speed.
    EXPECT_EQ(slot->format.samples_per_second, c.rate * c.play_rate / 4096);
    EXPECT_EQ(slot->length, 1000u * 2 * c.channels);
    // Frees slot 0, which the next case asks for by number.
    StreamStop(0);
  }
}

TEST_F(Streaming, AShortLoopRepeatsEveryTwoBlocks) {
  g_StreamSize = 1;  // blocks of 1000 frames at 8000 Hz mono
  const std::string path = Tone(1200);
  ASSERT_EQ(reference_.size(), 1200u);
  const int32_t id = StreamPlay(nullptr, path.c_str(), 1, 1, 4096, 0, 0);
  ASSERT_GE(id, 0);
  EXPECT_EQ(StreamGetId(1), id);
  const std::vector<int16_t> out = Play(8000);
  std::vector<int16_t> unit = reference_;
  // 1200 frames of tone fill one block and part of a second; 800 frames of silence complete the
  // 2000, and the 8000 frames played hold this unit four times.
  unit.resize(2000, 0);  // the loop is padded with silence to a block boundary
  const std::vector<int16_t> left = Channel(out, 0);
  for (size_t i = 0; i < left.size(); ++i) {
    ASSERT_EQ(left[i], unit[i % unit.size()]) << "frame " << i;
  }
  // A mono stream comes out the same on both sides.
  EXPECT_EQ(Channel(out, 1), left);
  EXPECT_EQ(StreamIsPlaying(id), 1);
}

TEST_F(Streaming, AOneShotStreamPlaysOnceAndFreesItsSlotWithinABlockAndATurn) {
  g_StreamSize = 1;
  const std::string path = Tone(300);
  const int32_t id = StreamPlay(nullptr, path.c_str(), -1, 0, 4096, 0, 0);
  ASSERT_GE(id, 0);
  // One block of 1000 frames and one turn's 80: the longest a finished stream may keep its slot.
  // The tone itself ends at frame 300.
  const std::vector<int16_t> out = Channel(Play(1000 + kTurnFrames), 0);
  EXPECT_EQ(StreamIsPlaying(id), 0);
  EXPECT_FALSE(StreamGetSlot(0)->buffer);
  EXPECT_EQ(StreamGetId(0), -1);
  std::vector<int16_t> expected = reference_;
  // What follows the tone must be silence, not sound left in the buffer.
  expected.resize(out.size(), 0);
  EXPECT_EQ(out, expected);
}

TEST_F(Streaming, ALateTurnRefillsBeforeTheCursorReachesStaleSound) {
  g_StreamSize = 1;
  const std::string path = Tone(6000);
  const int32_t id = StreamPlay(nullptr, path.c_str(), 0, 0, 4096, 0, 0);
  ASSERT_GE(id, 0);
  // 2.5 blocks without a turn, so the cursor has passed the block after the one it was in; then each turn
  // refills one block until the writer is ahead again.
  std::vector<int16_t> out(2500 * 2);
  // Mix is called directly because Play would run a turn after every 80 frames, and the refills
  // would never fall behind.
  SoundGetDevice()->Mix(out.data(), 2500);
  const std::vector<int16_t> rest = Play(3500);
  out.insert(out.end(), rest.begin(), rest.end());
  const std::vector<int16_t> left = Channel(out, 0);
  // 2500 + 3500 frames are exactly the tone's 6000, so a block repeated, skipped or refilled too
  // late would show.
  EXPECT_EQ(left, std::vector<int16_t>(reference_.begin(), reference_.end()));
}

TEST_F(Streaming, StopsQueriesAndVolumes) {
  const std::string path = Tone(4000);
  std::vector<int32_t> ids;
  // Looping streams, so that no slot becomes free by itself during the test.
  for (int slot = 0; slot < kStreamSlotCount; ++slot)
    ids.push_back(StreamPlay(nullptr, path.c_str(), -1, 1, 4096, 0, 0));
  for (int slot = 0; slot < kStreamSlotCount; ++slot) EXPECT_EQ(StreamGetId(slot), ids[slot]);
  EXPECT_EQ(StreamPlay(nullptr, path.c_str(), -1, 0, 4096, 0, 0), -1) << "every slot plays";
  EXPECT_EQ(StreamPlay(nullptr, path.c_str(), 2, 0, 4096, 0, 0), -1) << "slot 2 plays";

  // StreamStop returns the slot it was given, whether that slot plays, is idle or does not exist.
  EXPECT_EQ(StreamStop(2), 2);
  EXPECT_EQ(StreamIsPlaying(ids[2]), 0);
  EXPECT_EQ(StreamStop(2), 2) << "an idle slot";
  EXPECT_EQ(StreamStop(-1), -1);
  EXPECT_EQ(StreamStop(9), 9);
  EXPECT_EQ(StreamIsPlaying(-1), 0) << "-1 matches no slot, idle ones neither";
  // Idle slots also answer -1 as their id; stopping by -1 must leave the playing ones alone.
  StreamStopById(-1);
  EXPECT_EQ(StreamIsPlaying(ids[1]), 1);
  StreamStopById(ids[1]);
  EXPECT_EQ(StreamGetState(ids[1]), 0);
  EXPECT_EQ(StreamGetId(1), -1);
  // Slots 1 and 2 are already stopped, so this leaves slot 0 as the only sound in the mix measured
  // below.
  StreamStop(3);

  // Slot 0 alone: -600 halves the amplitude.
  const std::vector<int16_t> full = Channel(Play(400), 0);
  EXPECT_EQ(StreamSetVolume(ids[0], -600), 1);
  EXPECT_EQ(StreamSetVolume(12345, -600), 0);
  const std::vector<int16_t> half = Channel(Play(400), 0);
  double full_power = 0, half_power = 0;
  for (size_t i = 0; i < 400; ++i) {
    full_power += std::abs(full[i]);
    half_power += std::abs(half[i]);
  }
  // Volume is in hundredths of a decibel: 10^(-600 / 2000) is about 0.501. The two sums cover
  // different stretches of the tone, hence the tolerance.
  EXPECT_NEAR(half_power / full_power, std::pow(10.0, -600 / 2000.0), 0.05);
  EXPECT_EQ(StreamGetSlot(4), nullptr);
  EXPECT_EQ(StreamGetId(-1), -1);
}

TEST_F(Streaming, PlayIdsComeFromOneCounterSkippingFailedStarts) {
  const std::string path = Tone(500);
  const std::string not_ogg = dir_.Write("noise.ogg", std::string(5000, 'x'));
  // A known start for the ids: the first stream gets 0, the three failed starts use none up, and
  // the next good one gets 1.
  SoundSetNextId(0);
  EXPECT_EQ(StreamPlay(nullptr, path.c_str(), 0, 0, 4096, 0, 0), 0);
  EXPECT_EQ(StreamPlay(nullptr, not_ogg.c_str(), 1, 0, 4096, 0, 0), -1);
  EXPECT_EQ(StreamPlay(nullptr, dir_.File("absent.ogg").c_str(), 1, 0, 4096, 0, 0), -1);
  // The answer is queued before the call, because the refused buffer shows its message box from
  // inside StreamPlay.
  host::QueueMessageBoxAnswer(host::MessageBoxAnswer::Ok);
  // 8000 * 1 / 4096 leaves a rate of 1 Hz.
  EXPECT_EQ(StreamPlay(nullptr, path.c_str(), 1, 0, 1, 0, 0), -1) << "a rate the device refuses";
  const auto boxes = host::TakeShownMessageBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "DirectSound");
  // rfind with position 0 looks only at the start, so this compares the beginning of the text and
  // leaves the rest open.
  EXPECT_EQ(boxes[0].text.rfind("CreateStreamBuffer(80070057)\r\n  wFormatTag=   1\r\n  nChannels=1\r\n", 0), 0u);
  EXPECT_EQ(StreamPlay(nullptr, path.c_str(), 1, 0, 4096, 0, 0), 1);
  EXPECT_EQ(SoundNextId(), 2);

  SoundSetNextId(0x7FFFFFFF);
  // Slot 0 still plays from the first call, and a start in a playing slot is refused.
  StreamStop(0);
  EXPECT_EQ(StreamPlay(nullptr, path.c_str(), 0, 0, 4096, 0, 0), 0x7FFFFFFF);
  EXPECT_EQ(SoundNextId(), 0);
}

TEST_F(Streaming, DamagedDataEndsTheStream) {
  g_StreamSize = 1;
  std::string bytes = EncodeOggTone(kRate, 1, 32000);
  // Inverts every 97th byte between half and six tenths of the file. The headers at the front stay
  // whole, so the stream opens and meets the damage only while playing.
  for (size_t i = bytes.size() / 2; i < bytes.size() * 6 / 10; i += 97) bytes[i] = static_cast<char>(~bytes[i]);
  const std::string path = dir_.Write("damaged.ogg", bytes);
  const int32_t id = StreamPlay(nullptr, path.c_str(), 0, 0, 4096, 0, 0);
  ASSERT_GE(id, 0);
  // The decoder delivers less than the stream's length: the rest is silence, and the stream ends.
  Play(32000 + 2000);
  // 32000 frames are the whole tone and 2000 more are two blocks, time enough for the end to be
  // noticed.
  EXPECT_EQ(StreamIsPlaying(id), 0);
}

TEST(StreamingSoundOff, NothingPlays) {
  SoundParams params;
  params.enabled = 0;
  // Sound switched off is not an error: SoundInit still answers 0, and SoundIsEnabled tells the
  // difference.
  ASSERT_EQ(SoundInit(nullptr, params), 0);
  EXPECT_EQ(SoundIsEnabled(), 0);
  TempDir dir;
  const std::string path = dir.Write("t.ogg", EncodeOggTone(8000, 1, 100));
  EXPECT_EQ(StreamPlay(nullptr, path.c_str(), 0, 0, 4096, 0, 0), -1);
  // With sound off the answer is 1 although no stream has this id; with sound on, an unknown id
  // gives 0.
  EXPECT_EQ(StreamSetVolume(0, -100), 1);
  EXPECT_EQ(SoundPlay(-1, 0, 0), -1);
  SoundExit();
}

}  // namespace
