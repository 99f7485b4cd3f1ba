/*
 * Drives the sound settings dialog with queued user steps and checks what becomes audible, what is
 * stored, and when. The fixture starts music, two looping effects and a voice, so each volume has
 * a stream to act on. Moving a bar changes the streams at once but leaves g_Settings alone until
 * the dialog is accepted; cancelling sets the streams back from the settings. A test therefore
 * usually acts in one step, checks in the next, closes the dialog there, and looks at streams and
 * settings again after Run returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/game_settings.h"
#include "host/dialog_user.h"
#include "platform/sound_manager.h"
#include "platform/streaming.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/settings_dialogs.h"
#include "script/scr_gui/sound_commands.h"
#include "script/scr_gui/sound_volume.h"
#include "tests/game/dialog_fixture.h"
#include "tests/game/sound_fixture.h"
#include "tests/platform/pulled_sound.h"

namespace {

constexpr int kVoiceOn = 1046;
constexpr int kVoiceOff = 1047;
constexpr int kMusicOn = 1048;
constexpr int kMusicOff = 1049;
constexpr int kEffectsOff = 1051;
constexpr int kMainBar = 1052;
constexpr int kMusicBar = 1053;
constexpr int kVoiceBar = 1054;
constexpr int kEffectBar = 1055;
constexpr int kVoiceTest = 1056;
constexpr int kEffectTest = 1057;
// In hundredths of a decibel, so -100 dB: what a level of 0 or a switched-off sound comes to.
constexpr int32_t kSilent = -10000;

using host::DialogUser;

int32_t Attenuation(int level) { return VolumeToAttenuation(level); }

// Music on channel 0, a looping effect on 1 and 2 each, a voice on 3: none of them ends, as nothing pulls
// the output.
class SoundSettings : public PulledSound {
 protected:
  void SetUp() override {
    PulledSound::SetUp();
    sounds_.emplace();
    dialogs_.emplace();
    sounds_->WriteSound("bgm/M01", 1000);
    sounds_->WriteSound("se/S01", 1100);
    sounds_->WriteSound("se/INS02", 1200);
    sounds_->WriteSound("voice/V01", 1300);
    sounds_->WriteSound("voice/V_TEST", 1400);
    // Set after SoundFolder, whose constructor resets g_Settings. The four volumes differ, so a
    // bar tied to the wrong setting shows.
    g_Settings.main_volume = 80;
    g_Settings.bgm_volume = 50;
    g_Settings.voice_volume = 70;
    g_Settings.se_volume = 100;
    PlayBgmOrVoice(0, "M01", 0);
    PlaySe(1, "S01", 1);
    PlaySe(2, "S01", 1);
    PlayBgmOrVoice(3, "V01", 0);
    // No dialog has run yet, so the device is brought by hand to the main volume that the settings
    // name.
    SoundSetMainVolume(Attenuation(MainLevelOf(80)));
  }
  void TearDown() override {
    dialogs_.reset();
    sounds_.reset();
    PulledSound::TearDown();
  }

  static int32_t Volume(int channel) {
    const StreamSlot* slot = StreamGetSlot(channel);
    // Attenuations are 0 or negative, so 1 stands for a channel without a buffer and matches no
    // expected volume.
    return slot != nullptr && slot->buffer != nullptr ? slot->buffer->GetVolume() : 1;
  }
  static int32_t MainVolume() { return SoundGetDevice()->GetMainVolume(); }
  std::string Playing(int channel) const { return sounds_->Playing(channel); }

  void Run(std::vector<host::DialogStep> steps) {
    // Queued before the dialog opens, because ShowSoundSettings returns only when one of the steps
    // has closed it. The last step of a run has to do that.
    host::QueueDialogSteps(std::move(steps));
    ShowSoundSettings();
  }

  std::optional<SoundFolder> sounds_;
  std::optional<DialogHost> dialogs_;
};

TEST_F(SoundSettings, TheVolumesOfTheSettingsReachTheStreamsOrSilenceThem) {
  // The voice at 70 gives 70 * 255 / 100 = 178; effects at 100 give 255 / 10 = 25, on both of
  // their channels.
  struct Case {
    void (*apply)(int on);
    int on;
    std::vector<int> channels;
    int32_t volume;
  } const cases[] = {
      {&ApplyBgmVolume, 1, {0}, Attenuation(12)},  // 50 × 255 / 100 / 10
      {&ApplyBgmVolume, 0, {0}, kSilent},
      {&ApplyVoiceVolume, 1, {3}, Attenuation(178)},
      {&ApplyVoiceVolume, 0, {3}, kSilent},
      {&ApplySeVolume, 1, {1, 2}, Attenuation(25)},
      {&ApplySeVolume, 0, {1, 2}, kSilent},
  };
  for (const Case& c : cases) {
    // -1 is a mark that none of the expected volumes equals. A channel that still has it
    // afterwards was not touched by the call.
    for (int channel = 0; channel < 4; ++channel) StreamSetVolume(StreamGetId(channel), -1);
    c.apply(c.on);
    for (int channel = 0; channel < 4; ++channel) {
      const bool applied = std::find(c.channels.begin(), c.channels.end(), channel) != c.channels.end();
      EXPECT_EQ(Volume(channel), applied ? c.volume : -1) << "channel " << channel << ", on " << c.on;
    }
  }
}

TEST_F(SoundSettings, OpensOnTheSwitchesAndVolumes) {
  // One switch differs from its default, so a dialog that opened with fixed buttons would be
  // noticed.
  g_Settings.enable_voice = 0;
  Run({[](DialogUser& user) {
    const host::DialogHandle dialog = user.Handle();
    EXPECT_EQ(user.Caption(), "サウンド設定");
    EXPECT_TRUE(host::IsDialogButtonChecked(dialog, kVoiceOff));
    EXPECT_FALSE(host::IsDialogButtonChecked(dialog, kVoiceOn));
    EXPECT_TRUE(host::IsDialogButtonChecked(dialog, kMusicOn));
    const std::pair<int, int> bars[] = {{kMainBar, 80}, {kMusicBar, 50}, {kVoiceBar, 70}, {kEffectBar, 100}};
    for (const auto& [bar, volume] : bars) EXPECT_EQ(host::GetDialogItemPosition(dialog, bar), volume) << bar;
    user.Click(host::kIdOk);
  }});
  // OK without a change stores the switch as it was.
  EXPECT_EQ(g_Settings.enable_voice, 0);
}

TEST_F(SoundSettings, ABarsVolumeIsHeardAtOnceAndKeptAfterOk) {
  // Starting from 50, a line moves the bar by 1 and a page by 10. The position counts for the two
  // thumb codes alone; the other rows pass 0 and still end at 49, 60 or 100.
  struct Case {
    uint32_t code;
    int position;
    int volume;
    const char* what;
  } const cases[] = {
      {host::scroll::kLineUp, 0, 49, "line left"},       {host::scroll::kLineDown, 0, 51, "line right"},
      {host::scroll::kPageUp, 0, 40, "page left"},       {host::scroll::kPageDown, 0, 60, "page right"},
      {host::scroll::kTop, 0, 0, "Home: 0"},             {host::scroll::kBottom, 0, 100, "End: 100"},
      {host::scroll::kThumbTrack, 33, 33, "dragged"},    {host::scroll::kThumbPosition, 7, 7, "dropped"},
  };
  for (const Case& c : cases) {
    // OK stored the volume of the row before, so the starting point of 50 has to be set again.
    g_Settings.bgm_volume = 50;
    Run({[&c](DialogUser& user) { user.Scroll(kMusicBar, c.code, c.position); },
         [&c](DialogUser& user) {
           EXPECT_EQ(Volume(0), Attenuation(MusicLevelOf(c.volume))) << c.what << ": heard at once";
           EXPECT_EQ(g_Settings.bgm_volume, 50) << c.what << ": not yet the settings'";
           user.Click(host::kIdOk);
         }});
    EXPECT_EQ(g_Settings.bgm_volume, c.volume) << c.what;
    EXPECT_EQ(Volume(0), Attenuation(MusicLevelOf(c.volume))) << c.what;
  }

  Run({[](DialogUser& user) {
         user.Scroll(kMainBar, host::scroll::kTop);
         user.Scroll(kVoiceBar, host::scroll::kBottom);
         user.Scroll(kEffectBar, host::scroll::kPageUp);
       },
       [](DialogUser& user) {
         EXPECT_EQ(MainVolume(), kSilent);
         // Volume 100 is level 255 for a voice, which is no attenuation at all.
         EXPECT_EQ(Volume(3), 0);
         EXPECT_EQ(Volume(1), Attenuation(EffectLevelOf(90)));
         EXPECT_EQ(Volume(2), Attenuation(EffectLevelOf(90)));
         // The Return key closes the dialog as OK does, so the three volumes below are stored.
         user.Key(host::key::kReturn);
       }});
  EXPECT_EQ(g_Settings.main_volume, 0);
  EXPECT_EQ(g_Settings.voice_volume, 100);
  EXPECT_EQ(g_Settings.se_volume, 90);
  EXPECT_EQ(MainVolume(), kSilent);
}

TEST_F(SoundSettings, CancelPutsBackWhatTheBarsMadeHeard) {
  // Music is switched off and already silent before the dialog opens, so Cancel has to bring back
  // silence, not merely the old volume.
  g_Settings.enable_bgm = 0;
  ApplyBgmVolume(0);
  Run({[](DialogUser& user) {
         user.Scroll(kMainBar, host::scroll::kPageDown);
         user.Scroll(kMusicBar, host::scroll::kBottom);
         user.Scroll(kEffectBar, host::scroll::kTop);
         user.Scroll(kVoiceBar, host::scroll::kTop);
       },
       [](DialogUser& user) {
         EXPECT_EQ(Volume(0), Attenuation(MusicLevelOf(100))) << "heard whatever the switch says";
         // This click must have no effect after Cancel: enable_bgm stays 0 below.
         user.Click(kMusicOn);
         user.Click(host::kIdCancel);
       }});
  // The bar had gone a page up from 80, so the device has to be set back too, not just the
  // streams.
  EXPECT_EQ(MainVolume(), Attenuation(MainLevelOf(80)));
  EXPECT_EQ(Volume(0), kSilent) << "music is still switched off";
  EXPECT_EQ(Volume(1), Attenuation(EffectLevelOf(100)));
  EXPECT_EQ(Volume(2), Attenuation(EffectLevelOf(100)));
  EXPECT_EQ(Volume(3), Attenuation(VoiceLevelOf(70)));
  EXPECT_EQ(g_Settings.enable_bgm, 0);
  EXPECT_EQ(g_Settings.bgm_volume, 50);
}

TEST_F(SoundSettings, AfterOkTheSwitchesDecideAndASwitchedOffChannelStaysSilent) {
  g_Settings.enable_bgm = 0;
  ApplyBgmVolume(0);
  Run({[](DialogUser& user) {
         // The bar goes from 50 to 60. OK stores that volume although the switch keeps the channel
         // silent.
         user.Scroll(kMusicBar, host::scroll::kPageDown);  // heard, though switched off
         user.Click(kVoiceOff);
         user.Click(kEffectsOff);
       },
       [](DialogUser& user) { user.Click(host::kIdOk); }});
  EXPECT_EQ(g_Settings.enable_voice, 0);
  EXPECT_EQ(g_Settings.enable_se, 0);
  EXPECT_EQ(g_Settings.bgm_volume, 60);
  for (int channel = 0; channel < 4; ++channel) EXPECT_EQ(Volume(channel), kSilent) << channel;

  // Switching music and voice on again brings them back at the stored 60 and 70. Effects are not
  // clicked, so they stay silent.
  Run({[](DialogUser& user) {
         user.Click(kMusicOn);
         user.Click(kVoiceOn);
       },
       [](DialogUser& user) { user.Click(host::kIdOk); }});
  EXPECT_EQ(Volume(0), Attenuation(MusicLevelOf(60)));
  EXPECT_EQ(Volume(3), Attenuation(VoiceLevelOf(70)));
  EXPECT_EQ(Volume(1), kSilent);
}

TEST_F(SoundSettings, TheTestButtonsPlayAtTheDialogsVolumes) {
  g_Settings.enable_voice = 0;
  Run({[](DialogUser& user) {
         // The test sounds take the positions of the bars, 40 and 60, and not the 70 and 100 still
         // held in g_Settings.
         user.Scroll(kVoiceBar, host::scroll::kThumbPosition, 40);
         user.Click(kVoiceTest);
         user.Scroll(kEffectBar, host::scroll::kThumbPosition, 60);
         user.Click(kEffectTest);
       },
       [this](DialogUser& user) {
         EXPECT_EQ(Playing(3), "voice/V_TEST") << "played though voices are switched off";
         EXPECT_EQ(Volume(3), Attenuation(VoiceLevelOf(40)));
         EXPECT_EQ(g_Settings.enable_voice, 0);
         EXPECT_EQ(Playing(1), "se/INS02");
         EXPECT_EQ(Volume(1), Attenuation(EffectLevelOf(60)));
         // The effect test took channel 1 although S01 was looping there, because no page-state
         // record claimed that loop. Channel 2 is left alone.
         EXPECT_EQ(Playing(2), "se/S01");
         PlaySe(1, "S01", 1);
         // PlaySe was called directly, so the record is set by hand. With it marked as looping,
         // the next effect test has to move to channel 2.
         g_PageState[kPageLoopSound1].state = kLoopSoundLooping;
         user.Click(kEffectTest);
       },
       [this](DialogUser& user) {
         EXPECT_EQ(Playing(1), "se/S01") << "the page's looping sound goes on";
         EXPECT_EQ(Playing(2), "se/INS02");
         user.Click(host::kIdCancel);
       }});
  // The voice test had made channel 3 audible with voices off; Cancel applies the switch again.
  EXPECT_EQ(Volume(3), kSilent) << "voices switched off again";
}

}  // namespace
