/*
 * Runs sound commands, compiled from script text or called directly, against real streams fed from
 * a temporary sound folder. Music plays on channel 0, effects on 1 and 2, the voice on 3. A test
 * looks at the stream of a channel, at the page-state records a command leaves, and at the channel
 * records with name and level. Settings, skip mode, held keys and these records are globals that
 * the fixture starts afresh for each test, while tests that loop over cases set back what their
 * rows change.
 */
#include "script/scr_gui/sound_commands.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/archive_loading.h"
#include "game/archives.h"
#include "game/data_dir.h"
#include "game/game_settings.h"
#include "game/input_state.h"
#include "platform/sound_manager.h"
#include "platform/streaming.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/presentation.h"
#include "script/script_command.h"
#include "tests/game/command_doubles.h"
#include "tests/game/sound_fixture.h"
#include "tests/platform/pulled_sound.h"
#include "tests/support/ogg_fixture.h"
#include "tools/pack_writer.h"

namespace {

using Record = std::pair<int, std::string>;  // a page-state record: state, name

Record PageRecord(int record) { return {g_PageState[record].state, g_PageState[record].name}; }

class SoundCommands : public PulledSound {
 protected:
  // SoundFolder comes after ResetDoubles, so the globals its constructor sets are the ones a test
  // starts with. The six lengths must differ, because Playing recognises a sound by its length.
  void SetUp() override {
    PulledSound::SetUp();
    ResetDoubles();
    sounds_.emplace();
    WriteSound("bgm/M01", 1000);
    WriteSound("bgm/M02", 1100);
    WriteSound("voice/V01", 1200);
    WriteSound("voice/V02", 1300);
    WriteSound("se/S01", 1400);
    WriteSound("se/S02", 1500);
  }
  void TearDown() override {
    sounds_.reset();
    ResetDoubles();
    PulledSound::TearDown();
  }

  void WriteSound(const std::string& path, uint32_t frames, const std::string& file = "") {
    sounds_->WriteSound(path, frames, file);
  }
  std::string Playing(int channel) const { return sounds_->Playing(channel); }

  // Compiles the text and executes its commands one after the other, as a run would reach them; text
  // lines do nothing (what a line plays is the line's).
  static void Execute(const std::string& text) {
    // The script lives only for this call; the streams its commands started play on, which is what
    // the tests look at afterwards.
    HookedScript script;
    // The handler double passes straight on to the next command, so a text line neither waits nor
    // plays anything.
    SetHandlerDouble(CommandType::MESSAGE, [](GameCommand& line) { return line.NextCommand(); });
    script.Compile(text.c_str(), "test.txt");
    // The walk follows NextCommand() and ignores what Execute() returns, so commands run once each
    // in the order of the text. RETURN is passed over.
    for (ScriptCommand* command = script.FirstCommand(); command != nullptr; command = command->NextCommand())
      if (command->Type() != CommandType::RETURN) command->Execute();
  }

  std::optional<SoundFolder> sounds_;
};

TEST_F(SoundCommands, MusicNamedAgainGoesOnUndisturbedAndAnyOtherReplacesIt) {
  // 25 letters, more than the 19 a channel record keeps.
  const std::string long_name(25, 'L');
  WriteSound("bgm/" + long_name, 900);
  struct Step {
    const char* what;
    std::function<void()> action;
    std::string playing;
    bool same_stream;  // as after the step before
    Record music;      // the page state
  } const steps[] = {
      {"WAV M01", [] { Execute(".wav M01\n"); }, "bgm/M01", false, {1, "M01"}},
      {"WAV M01 again", [] { Execute(".wav M01\n"); }, "bgm/M01", true, {1, "M01"}},
      {"in other letters", [] { PlayBgmOrVoice(0, "m01", 0); }, "bgm/M01", true, {1, "M01"}},
      {"restoring it", [] { PlayBgmOrVoice(0, "M01", 1); }, "bgm/M01", true, {1, "M01"}},
      {"WAV M02", [] { Execute(".wav M02\n"); }, "bgm/M02", false, {1, "M02"}},
      {"WAV 00", [] { Execute(".wav 00\n"); }, "", false, {0, ""}},
      {"WAV M02 after the stop", [] { Execute(".wav M02\n"); }, "bgm/M02", false, {1, "M02"}},
      // The record keeps 19 bytes of a longer name, and still knows the name.
      {"a long name", [&] { PlayBgmOrVoice(0, long_name.c_str(), 0); }, "bgm/" + long_name, false, {1, "M02"}},
      {"the long name again", [&] { PlayBgmOrVoice(0, long_name.c_str(), 0); }, "bgm/" + long_name, true, {1, "M02"}},
  };
  // -1 is what StreamGetId gives for a channel without a stream, so the first step counts as a new
  // stream.
  int32_t id = -1;
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    step.action();
    EXPECT_EQ(Playing(0), step.playing);
    EXPECT_EQ(StreamGetId(0) == id, step.same_stream);
    // The record changes with the .wav command, not with PlayBgmOrVoice: the direct calls with the
    // long name leave M02 standing here although other music plays.
    EXPECT_EQ(PageRecord(kPageMusic), step.music);
    // Taken after the comparison, so the next step is measured against this one. An unchanged id
    // means the stream went on and was not restarted.
    id = StreamGetId(0);
  }
  // The record holds the first 19 of the 25 letters, yet the last step above found the same music
  // and kept its stream.
  EXPECT_EQ(g_SoundChannels[0].name, long_name.substr(0, 19));
  EXPECT_TRUE(StreamGetSlot(0)->flags & kStreamLoop) << "music loops";
}

TEST_F(SoundCommands, AVoiceStartsOnlyWhileVoicesAreOnAndNothingIsSkipped) {
  // An empty expectation means that V01 was stopped as well: a voice that may not start still ends
  // the one before it. The same goes for 00, even with voices off.
  struct Case {
    const char* what;
    uint8_t voice_on;
    int32_t skip;
    uint32_t held;
    const char* script;
    const char* playing;  // on channel 3, after V01 was playing
  } const cases[] = {
      {"a voice", 1, kSkipOff, 0, ".voi V02\n", "voice/V02"},
      {"the short form", 1, kSkipOff, 0, "@V02\n", "voice/V02"},
      {"a left click is no skip key", 1, kSkipOff, INPUT_LBUTTON, ".voi V02\n", "voice/V02"},
      {"skip button", 1, kSkipButton, 0, ".voi V02\n", ""},
      {"skip while shift is held", 1, kSkipHeldShift, 0, ".voi V02\n", ""},
      {"left shift held", 1, kSkipOff, INPUT_LSHIFT, ".voi V02\n", ""},
      {"right shift held", 1, kSkipOff, INPUT_RSHIFT, ".voi V02\n", ""},
      {"right button held", 1, kSkipOff, INPUT_RBUTTON, ".voi V02\n", ""},
      {"voices off", 0, kSkipOff, 0, ".voi V02\n", ""},
      {"00", 1, kSkipOff, 0, ".voi 00\n", ""},
      {"00 with voices off", 0, kSkipOff, 0, ".voi 00\n", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // V01 is started with voices on and nothing skipped or held. The conditions of the row are set
    // only once it plays, so they bear on the script's command alone.
    g_Settings.enable_voice = 1;
    g_SkipMode.mode = kSkipOff;
    g_Input.down = 0;
    PlayBgmOrVoice(3, "V01", 0);
    ASSERT_EQ(Playing(3), "voice/V01");
    g_Settings.enable_voice = c.voice_on;
    g_SkipMode.mode = c.skip;
    g_Input.down = c.held;
    Execute(c.script);
    EXPECT_EQ(Playing(3), c.playing);
  }
  EXPECT_FALSE(StreamGetSlot(3)->flags & kStreamLoop) << "a voice plays once";
}

TEST_F(SoundCommands, AVoiceNextToATextLineIsLeftToTheLine) {
  // A voice directly before or after a text line is not played by its own command, so V01 goes on,
  // and 00 next to a line does not stop it either. With an empty line between them, or with music
  // commands as neighbours, the voice command acts by itself and V02 replaces V01.
  struct Case {
    const char* script;
    const char* playing;  // after V01 was playing
  } const cases[] = {
      {"@V02\nあ\n", "voice/V01"},
      {"あ\n@V02\n", "voice/V01"},
      {"あ\n.voi 00\n", "voice/V01"},
      {"あ\n\n@V02\n\nい\n", "voice/V02"},  // page breaks stand between
      {".wav M01\n@V02\n.wav M02\n", "voice/V02"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    PlayBgmOrVoice(3, "V01", 0);
    Execute(c.script);
    EXPECT_EQ(Playing(3), c.playing);
  }
}

TEST_F(SoundCommands, EffectsPlayOnceOrLoopOnTheirChannelAndTheLoopSoundRecordsFollow) {
  // In the commands the digit names the channel, and the letter tells what happens: a plays once
  // and records state 1, b loops and records state 2, m stops and empties the record. A new sound
  // replaces the old one on its channel, as when .s1a S02 follows .s1b S01, and leaves the other
  // channel alone.
  struct Case {
    const char* script;
    const char* first;  // what channels 1 and 2 play
    const char* second;
    bool first_loops;
    Record loop1, loop2;
  } const cases[] = {
      {".s1a S01\n", "se/S01", "", false, {1, "S01"}, {0, ""}},
      {".s1b S01\n", "se/S01", "", true, {2, "S01"}, {0, ""}},
      {".s1b S01\n.s1m\n", "", "", false, {0, ""}, {0, ""}},
      {".s1b S01\n.s1a S02\n", "se/S02", "", false, {1, "S02"}, {0, ""}},
      {".s2a S02\n", "", "se/S02", false, {0, ""}, {1, "S02"}},
      {".s1b S01\n.s2b S02\n", "se/S01", "se/S02", true, {2, "S01"}, {2, "S02"}},
      {".s1b S01\n.s2b S02\n.s2m\n", "se/S01", "", true, {2, "S01"}, {0, ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // Channels and records both outlast a row. Stopping the one and emptying the other makes an
    // empty expectation mean that this script left nothing there.
    for (int channel : {1, 2}) StreamStop(channel);
    for (PageStateRecord& record : g_PageState) record = PageStateRecord{};
    Execute(c.script);
    EXPECT_EQ(Playing(1), c.first);
    EXPECT_EQ(Playing(2), c.second);
    // The loop flag is looked at only when channel 1 is expected to play something.
    if (*c.first != '\0') {
      EXPECT_EQ((StreamGetSlot(1)->flags & kStreamLoop) != 0, c.first_loops);
    }
    EXPECT_EQ(PageRecord(kPageLoopSound1), c.loop1);
    EXPECT_EQ(PageRecord(kPageLoopSound2), c.loop2);
  }
  for (const SoundChannelRecord& record : g_SoundChannels) EXPECT_STREQ(record.name, "") << "effects keep no record";
}

TEST_F(SoundCommands, VolumeSettingsGiveTheVoiceItsLevelAndMusicAndEffectsATenthOfIt) {
  // Integer division drops the fraction at both steps: volume 50 gives 255 * 50 / 100 = 127 for
  // the voice and 127 / 10 = 12 for music and effects. Volume 9 gives 22 and 2, and volume 1 gives
  // 2 and 0, so music is silent there while the voice is not.
  struct Case {
    uint8_t volume;  // music, voice and effects alike
    uint8_t on;
    int voice, music;
  } const cases[] = {
      {100, 1, 255, 25}, {50, 1, 127, 12}, {1, 1, 2, 0}, {9, 1, 22, 2}, {0, 1, 0, 0}, {100, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.volume) + (c.on ? " on" : " off"));
    g_Settings.bgm_volume = g_Settings.voice_volume = g_Settings.se_volume = c.volume;
    g_Settings.enable_bgm = g_Settings.enable_voice = g_Settings.enable_se = c.on;
    EXPECT_EQ(VoiceLevel(), c.voice);
    EXPECT_EQ(MusicLevel(), c.music);
    EXPECT_EQ(EffectLevel(), c.music);
    // The channel records keep the level each sound started with.
    StreamStop(0);
    // M01 named again would simply go on from the row before, so channel 0 is stopped first to
    // make it start at this row's level. With music off it starts all the same, at level 0.
    Execute(".wav M01\n");
    EXPECT_EQ(g_SoundChannels[0].volume, c.music);
    // With voices off the command would start nothing. Hence the level expected below is computed
    // without the switch: the last row gives 255 * 100 / 100 = 255, not 0.
    g_Settings.enable_voice = 1;
    Execute(".voi V01\n");
    EXPECT_EQ(g_SoundChannels[3].volume, c.on ? c.voice : 255 * c.volume / 100);
    EXPECT_EQ(g_SoundChannels[3].reserved, 0);
  }
}

TEST_F(SoundCommands, AnEffectPlaysAtTheAttenuationOfItsLevel) {
  // Effects at volume 100: level 25, about -10 dB.
  g_Settings.se_volume = 100;
  // A mono tone at the output's rate lets output and source be compared frame by frame. It is
  // written directly rather than through WriteSound because its bytes are needed again below.
  const std::string tone = EncodeOggTone(kRate, 1, 800);
  sounds_->Data().Write("script/sound/se/T.ogg", tone);
  Execute(".s1a T\n");
  const std::vector<int16_t> out = Channel(Play(800), 0);
  // Ogg is lossy, so the reference is the decoded file and not the tone as it was generated.
  const std::vector<int16_t> reference = DecodeOgg(tone);
  // Attenuation is in hundredths of a decibel, so the gain is 10 to the power of a / 2000: -1000,
  // which is -10 dB, gives about 0.316.
  const double gain = std::pow(10.0, VolumeToAttenuation(25) / 2000.0);
  ASSERT_EQ(reference.size(), 800u);
  for (size_t i = 0; i < reference.size(); ++i)
    ASSERT_NEAR(out[i], reference[i] * gain, 2.0) << "frame " << i;
}

TEST_F(SoundCommands, LooseSoundsAreFoundBelowTheSoundFolderOnlyAndPackedOnesInThePack) {
  // As the folder archive finds its files: without regard to case.
  WriteSound("bgm/m03", 700);
  // The file is m03 and the command says M03; Playing answers with the spelling given to
  // WriteSound.
  Execute(".wav M03\n");
  EXPECT_EQ(Playing(0), "bgm/m03");

  // Nothing outside the folder.
  sounds_->Data().Write("OUT.ogg", EncodeOggTone(kRate, 1, 600));
  // Both files really exist where the names would lead: from the bgm folder three steps up reach
  // the first and two steps up the second. A miss therefore comes from the lookup and not from an
  // absent file.
  sounds_->Data().Write("script/OUT.ogg", EncodeOggTone(kRate, 1, 600));
  for (const char* name : {"../../../OUT", "..\\..\\OUT", "/OUT"}) {
    SCOPED_TRACE(name);
    PlayBgmOrVoice(0, name, 0);
    EXPECT_EQ(StreamGetId(0), -1);
  }

  // A pack: its entry, whatever g_DataDir holds.
  TempDir packs;
  const std::string path = packs.Write(
      "sound.saf", WritePack({{"bgm/M04.ogg", EncodeOggTone(kRate, 1, 500)}}, PackOptions{}));
  // This registers the length of 500 frames under bgm/M04, so that Playing can name the packed
  // sound. The loose file gets a name that no command here asks for.
  WriteSound("bgm/M04", 500, "unused.ogg");
  Archive* pack = CreateArchive(path.c_str());
  ASSERT_NE(pack, nullptr);
  g_SoundArchive = pack;
  g_DataDir = "/nowhere/";
  Execute(".wav M04\n");
  EXPECT_EQ(Playing(0), "bgm/M04");
  // The order matters: the stream ends while its pack still exists, then the global goes back to
  // the folder archive, and only then is the pack released.
  StreamStop(0);
  g_SoundArchive = sounds_->SoundArchive();
  pack->Release();
}

}  // namespace
