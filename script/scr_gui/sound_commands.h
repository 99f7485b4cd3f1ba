#pragma once

#include <cstdint>

class GameCommand;
class ScriptCommand;

// What was last started on each of the four channels (0 music, 1 and 2 effects, 3 voice).
struct SoundChannelRecord {
  int32_t reserved = 0;
  int32_t volume = 0;  // the level 0..255 the sound was started with
  char name[20] = {};  // NUL-terminated
};
constexpr int kSoundChannelCount = 4;
extern SoundChannelRecord g_SoundChannels[kSoundChannelCount];

// Music on channel 0 or a voice on channel 3; restoring is nonzero when a run rebuilds its page.
void PlayBgmOrVoice(int channel, const char* name, int restoring);
// An effect on channel 1 or 2, once or looping.
void PlaySe(int channel, const char* name, int loop);

// WAV, VOI, and S1A to S2M: each answers the following command.
ScriptCommand* ExecuteWav(GameCommand& command);
ScriptCommand* ExecuteVoi(GameCommand& command);
ScriptCommand* ExecuteSoundEffect(GameCommand& command);
