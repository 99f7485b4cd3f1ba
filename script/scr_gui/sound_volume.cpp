/*
 * Sets channel volumes from g_Settings, with the switch passed in by the caller rather than read
 * there. Switching off sets level 0 and does not stop the stream, so switching on again needs no
 * restart.
 */
#include "script/scr_gui/sound_volume.h"

#include "game/game_settings.h"
#include "script/scr_gui/sound_commands.h"

namespace {

constexpr int kMusicChannel = 0;
constexpr int kEffectChannel1 = 1;
constexpr int kEffectChannel2 = 2;
constexpr int kVoiceChannel = 3;

}  // namespace

void ApplyBgmVolume(int on) { SetChannelLevel(kMusicChannel, on != 0 ? MusicLevelOf(g_Settings.bgm_volume) : 0); }

void ApplyVoiceVolume(int on) { SetChannelLevel(kVoiceChannel, on != 0 ? VoiceLevelOf(g_Settings.voice_volume) : 0); }

void ApplySeVolume(int on) {
  const int level = on != 0 ? EffectLevelOf(g_Settings.se_volume) : 0;
  SetChannelLevel(kEffectChannel1, level);
  SetChannelLevel(kEffectChannel2, level);
}
