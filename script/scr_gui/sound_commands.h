#pragma once

#include <cstdint>

class Archive;
class GameCommand;
class ScriptCommand;

// What was last started on each of the four channels (0 music, 1 and 2 effects, 3 voice).
struct SoundChannelRecord {
  int32_t reserved = 0;
  int32_t volume = 0;  // the level 0..255 the sound was started with
  char name[20] = {};  // NUL-terminated; a longer name is kept cut on a character boundary
};
constexpr int kSoundChannelCount = 4;
extern SoundChannelRecord g_SoundChannels[kSoundChannelCount];

// The levels (0..255) the settings give: the voice volume scaled to 255, music and effects a tenth of
// that; 0 while the sound's switch is off. VolumeToAttenuation turns a level into the stream's volume.
int VoiceLevel();
int MusicLevel();
int EffectLevel();
// The level of a volume setting 0..100 itself, whatever the switch says; the main volume's is scaled to
// 255 as the voice's is.
int VoiceLevelOf(int volume);
int MusicLevelOf(int volume);
int EffectLevelOf(int volume);
int MainLevelOf(int volume);
// The stream playing on the channel, if any, at the level.
void SetChannelLevel(int channel, int level);

// Streams path + ".ogg" of the source on the channel: from the pack, or the loose file of that name below
// g_DataDir's "script/sound" folder when the source is a folder. The play id, or -1 when nothing plays.
int32_t PlaySoundFile(const char* path, Archive* source, int channel, int loop, uint32_t rate, int32_t volume,
                      int32_t pan);
// Music on channel 0 ("bgm/", looping) or a voice on channel 3 ("voice/", once); restoring is nonzero when
// a run rebuilds its page. Music already playing under that name goes on undisturbed. A voice only stops
// the channel while the voice is switched off, and, unless restoring, while the story is skipped or a skip
// key is held.
void PlayBgmOrVoice(int channel, const char* name, int restoring);
// An effect ("se/") on channel 1 or 2, once or looping, in place of what the channel played.
void PlaySe(int channel, const char* name, int loop);

// WAV, VOI, and S1A to S2M: each answers the following command.
ScriptCommand* ExecuteWav(GameCommand& command);
ScriptCommand* ExecuteVoi(GameCommand& command);
ScriptCommand* ExecuteSoundEffect(GameCommand& command);
