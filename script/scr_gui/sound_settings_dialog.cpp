/*
 * Runs the modal sound settings dialog on a copy of g_Settings. ShowSoundSettings passes the
 * copy's address as the dialog parameter, and SoundSettingsDialogProc hands each message to a
 * helper that works on it through CopyOf. Bars change the copy and the sound at once, while the
 * switches are read only on OK. Result 1 writes the copy back, and after any result the stream
 * volumes are set again from g_Settings.
 */
#include <algorithm>

#include "game/game_settings.h"
#include "game/main_window_globals.h"
#include "platform/instance_handle.h"
#include "platform/sound_manager.h"
#include "platform/streaming.h"
#include "script/scr_gui/dialog_procedures.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/settings_dialogs.h"
#include "script/scr_gui/sound_commands.h"
#include "script/scr_gui/sound_volume.h"

namespace {

constexpr int kSoundSettingsDialog = 115;
constexpr int kVoiceTest = 1056;
constexpr int kEffectTest = 1057;
constexpr int kMusicChannel = 0;
constexpr int kEffectChannel1 = 1;
constexpr int kEffectChannel2 = 2;
constexpr int kVoiceChannel = 3;
constexpr int kMaxVolume = 100;
constexpr int kPage = 10;

// The radio buttons "あり" and "なし" of each switch.
struct SoundSwitch {
  int on;
  int off;
  // A pointer to member lets one loop in OnInit and one in OnOk serve each switch, whichever field
  // it stands for.
  uint8_t GameSettings::*field;
};
constexpr SoundSwitch kSwitches[] = {
    {1046, 1047, &GameSettings::enable_voice},
    {1048, 1049, &GameSettings::enable_bgm},
    {1050, 1051, &GameSettings::enable_se},
};

struct VolumeBar {
  int id;
  uint8_t GameSettings::*field;
};
constexpr int kMainBar = 1052;
constexpr int kMusicBar = 1053;
constexpr int kVoiceBar = 1054;
constexpr int kEffectBar = 1055;
constexpr VolumeBar kVolumeBars[] = {
    {kMainBar, &GameSettings::main_volume},
    {kMusicBar, &GameSettings::bgm_volume},
    {kVoiceBar, &GameSettings::voice_volume},
    {kEffectBar, &GameSettings::se_volume},
};

// The parameter points at a local of ShowSoundSettings, which stays valid because the modal call
// returns only after the dialog has ended.
GameSettings& CopyOf(host::DialogHandle dialog) { return *reinterpret_cast<GameSettings*>(host::GetDialogParam(dialog)); }

void SetMainVolume(int volume) { SoundSetMainVolume(VolumeToAttenuation(MainLevelOf(volume))); }

// What a volume bar changed is heard at once, whatever the switches say.
void Hear(const GameSettings& copy, int bar) {
  switch (bar) {
    case kMainBar: SetMainVolume(copy.main_volume); break;
    case kMusicBar: SetChannelLevel(kMusicChannel, MusicLevelOf(copy.bgm_volume)); break;
    case kVoiceBar: SetChannelLevel(kVoiceChannel, VoiceLevelOf(copy.voice_volume)); break;
    // Both effect channels share one volume setting, so they move together.
    case kEffectBar:
      SetChannelLevel(kEffectChannel1, EffectLevelOf(copy.se_volume));
      SetChannelLevel(kEffectChannel2, EffectLevelOf(copy.se_volume));
      break;
    default: break;
  }
}

void OnInit(host::DialogHandle dialog) {
  const GameSettings& copy = CopyOf(dialog);
  for (const SoundSwitch& sound : kSwitches) host::CheckDialogButton(dialog, copy.*sound.field != 0 ? sound.on : sound.off, true);
  for (const VolumeBar& bar : kVolumeBars) {
    // The range is set before the position, so that the position is placed on the 0 to 100 scale.
    host::SetDialogItemRange(dialog, bar.id, 0, kMaxVolume);
    host::SetDialogItemPageSize(dialog, bar.id, kPage);
    host::SetDialogItemPosition(dialog, bar.id, copy.*bar.field);
  }
}

// Steps are held within 0 to kMaxVolume: a page down from 95 gives 100, not 105. Only the thumb
// codes use the reported position, which relies on the range set in OnInit; a code not listed
// keeps the volume.
int Moved(uint32_t code, int volume, int reported) {
  switch (code) {
    case host::scroll::kLineUp: return std::max(volume - 1, 0);
    case host::scroll::kLineDown: return std::min(volume + 1, kMaxVolume);
    case host::scroll::kPageUp: return std::max(volume - kPage, 0);
    case host::scroll::kPageDown: return std::min(volume + kPage, kMaxVolume);
    case host::scroll::kTop: return 0;
    case host::scroll::kBottom: return kMaxVolume;
    case host::scroll::kThumbPosition:
    case host::scroll::kThumbTrack: return reported;
    default: return volume;
  }
}

void OnScroll(host::DialogHandle dialog, int id, uint32_t code, int reported) {
  GameSettings& copy = CopyOf(dialog);
  for (const VolumeBar& bar : kVolumeBars) {
    // An id that belongs to no bar matches nothing and leaves the copy as it was.
    if (bar.id != id) continue;
    // The copy is written first because Hear reads the new volume from it.
    copy.*bar.field = static_cast<uint8_t>(Moved(code, copy.*bar.field, reported));
    Hear(copy, id);
  }
}

void TestVoice(const GameSettings& copy) {
  StreamStopById(StreamGetId(kVoiceChannel));
  // The voice plays for the test even while voices are switched off.
  const uint8_t switched = g_Settings.enable_voice;
  // PlayBgmOrVoice looks at the live switch and not at the dialog's copy, so g_Settings is changed
  // for the length of the call and then put back.
  g_Settings.enable_voice = 1;
  PlayBgmOrVoice(kVoiceChannel, "V_TEST", 0);
  g_Settings.enable_voice = switched;
  // The voice started at the level of the live settings; this brings it to the bar's volume, which
  // is not confirmed yet.
  SetChannelLevel(kVoiceChannel, VoiceLevelOf(copy.voice_volume));
}

void TestEffect(const GameSettings& copy) {
  // Not over the page's looping sound.
  const int channel = g_PageState[kPageLoopSound1].state == kLoopSoundLooping ? kEffectChannel2 : kEffectChannel1;
  PlaySe(channel, "INS02", 0);
  SetChannelLevel(channel, EffectLevelOf(copy.se_volume));
}

void OnOk(host::DialogHandle dialog) {
  GameSettings& copy = CopyOf(dialog);
  // The switches must reach the copy before the dialog ends, since ShowSoundSettings takes it over
  // on result 1. The volumes are already there from OnScroll.
  for (const SoundSwitch& sound : kSwitches) copy.*sound.field = host::IsDialogButtonChecked(dialog, sound.on) ? 1 : 0;
  host::EndDialog(dialog, 1);
}

}  // namespace

// After the dialog every stream plays as the live settings say: the volumes heard while the bars moved are
// undone after cancel, and after OK a channel that is switched off is silent again even where its bar was
// heard.
void ShowSoundSettings() {
  GameSettings copy = g_Settings;
  // Any result other than 1, such as the -1 of cancel, drops the copy.
  if (host::DialogBoxParam(GetInstanceHandle(), kSoundSettingsDialog, g_WindowHandle, &SoundSettingsDialogProc,
                           reinterpret_cast<intptr_t>(&copy)) == 1)
    g_Settings = copy;
  SetMainVolume(g_Settings.main_volume);
  ApplyVoiceVolume(g_Settings.enable_voice);
  ApplyBgmVolume(g_Settings.enable_bgm);
  ApplySeVolume(g_Settings.enable_se);
}

intptr_t SoundSettingsDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  switch (message) {
    case host::msg::kInitDialog:
      OnInit(dialog);
      return 1;
    case host::msg::kHScroll:
      // The bar's id comes in lparam, the scroll code in the low word of wparam and the thumb
      // position in the high word.
      OnScroll(dialog, static_cast<int>(lparam), host::LowWord(wparam), static_cast<int>(host::HighWord(wparam)));
      return 1;
    case host::msg::kCommand:
      switch (host::LowWord(wparam)) {
        case kVoiceTest:
          TestVoice(CopyOf(dialog));
          return 1;
        case kEffectTest:
          TestEffect(CopyOf(dialog));
          return 1;
        case host::kIdOk:
          OnOk(dialog);
          return 1;
        case host::kIdCancel:
          host::EndDialog(dialog, -1);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}
