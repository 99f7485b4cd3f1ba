/*
 * Plays the story's music, voices and effects on four stream channels. The Execute functions read
 * a command's name, start or stop its channel and answer the next command; music and effects also
 * note their state with SetPageState, which voices do not. Starting a sound goes through
 * PlayBgmOrVoice or PlaySe to PlaySoundFile, which picks the pack or a loose file. PlayBgmOrVoice
 * fills g_SoundChannels so that it can later tell whether the named sound is already playing.
 */
#include "script/scr_gui/sound_commands.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>

#include "core/archive_loading.h"
#include "core/diagnostics.h"
#include "core/sjis.h"
#include "game/archives.h"
#include "game/data_dir.h"
#include "game/game_settings.h"
#include "game/input_state.h"
#include "host/name_resolver.h"
#include "platform/sound_manager.h"
#include "platform/streaming.h"
#include "script/scr_gui/game_command.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/presentation.h"
#include "script/script_util.h"

SoundChannelRecord g_SoundChannels[kSoundChannelCount];

namespace {

constexpr int kMusicChannel = 0;
constexpr int kVoiceChannel = 3;
constexpr uint32_t kRecordedRate = 4096;
constexpr int kLoopOnce = 0;
constexpr int kLooping = 1;

void StopStream(int channel) { StreamStopById(StreamGetId(channel)); }

// The name the channel record keeps: cut to its field on a character boundary, so that a longer name is
// still recognised when it is named again.
void KeepName(char (&field)[sizeof(SoundChannelRecord::name)], const char* name) {
  SjisCopy(field, sizeof field, name);
  if (std::strlen(name) >= sizeof field) DebugPrintf("sound: name '%s' kept as '%s'\n", name, field);
}

// Both sides are cut alike, so names that differ only beyond the record's field, or only in ASCII
// case, count as the same sound.
bool IsKeptName(const char* field, const char* name) {
  char kept[sizeof(SoundChannelRecord::name)];
  SjisCopy(kept, sizeof kept, name);
  return EqualsIgnoreCase(field, kept);
}

// A missing argument becomes an empty string, because IsStop and the path building cannot take
// null.
const char* NameOf(const GameCommand& command) {
  const char* name = command.Arg(0);
  return name != nullptr ? name : "";
}

// The match is exact: "0" or "000" would be taken as a sound's name.
bool IsStop(const char* name) { return std::strcmp(name, "00") == 0; }

bool IsTextLine(const ListNode* node) {
  return node != nullptr && static_cast<const ScriptCommand*>(node)->Type() == CommandType::MESSAGE;
}

// S1A to S2M: the channel, its page-state record and what each command does with it (state 0: stops it).
struct EffectCommand {
  CommandType type;
  int channel;
  int record;
  int loop;
  uint8_t state;
};
constexpr EffectCommand kEffectCommands[] = {
    {CommandType::S1A, 1, kPageLoopSound1, kLoopOnce, kLoopSoundOnce},
    {CommandType::S1B, 1, kPageLoopSound1, kLooping, kLoopSoundLooping},
    {CommandType::S1M, 1, kPageLoopSound1, kLoopOnce, 0},
    {CommandType::S2A, 2, kPageLoopSound2, kLoopOnce, kLoopSoundOnce},
    {CommandType::S2B, 2, kPageLoopSound2, kLooping, kLoopSoundLooping},
    {CommandType::S2M, 2, kPageLoopSound2, kLoopOnce, 0},
};

}  // namespace

int VoiceLevelOf(int volume) { return volume * 255 / 100; }
// Each division drops its remainder: 50 gives 12750 / 100 = 127, then 12. The full 100 gives 25,
// and settings below 4 give 0.
int MusicLevelOf(int volume) { return volume * 255 / 100 / 10; }
int EffectLevelOf(int volume) { return volume * 255 / 100 / 10; }
int MainLevelOf(int volume) { return volume * 255 / 100; }

int VoiceLevel() { return g_Settings.enable_voice != 0 ? VoiceLevelOf(g_Settings.voice_volume) : 0; }
int MusicLevel() { return g_Settings.enable_bgm != 0 ? MusicLevelOf(g_Settings.bgm_volume) : 0; }
int EffectLevel() { return g_Settings.enable_se != 0 ? EffectLevelOf(g_Settings.se_volume) : 0; }

void SetChannelLevel(int channel, int level) { StreamSetVolume(StreamGetId(channel), VolumeToAttenuation(level)); }

int32_t PlaySoundFile(const char* path, Archive* source, int channel, int loop, uint32_t rate, int32_t volume,
                      int32_t pan) {
  if (source == nullptr) return -1;
  const std::string name = std::string(path) + ".ogg";
  // A source without an index is a folder, and only then is the name looked up on disk.
  if (ArchiveGetIndex(source, nullptr) != nullptr)
    return StreamPlay(source, name.c_str(), channel, loop, rate, volume, pan);
  // Loose files are found as the folder archive finds its own: without regard to case, and never outside
  // the sound folder.
  const std::string file = host::ResolveFileName(g_DataDir + "/script/sound", name);
  if (file.empty()) return -1;
  return StreamPlay(nullptr, file.c_str(), channel, loop, rate, volume, pan);
}

void PlayBgmOrVoice(int channel, const char* name, int restoring) {
  // The channel indexes g_SoundChannels further down, so one out of range has to leave here.
  if (channel < 0 || channel >= kSoundChannelCount) return;
  const int32_t id = StreamGetId(channel);
  if (channel == kVoiceChannel) {
    // The switch is tested before restoring, so a rebuilt page does not bring back a voice that is
    // switched off.
    if (g_Settings.enable_voice == 0) {
      StreamStopById(id);
      return;
    }
    if (restoring == 0) {
      // The old voice is stopped before the skip test, so skipping silences it even though no new
      // one starts. A restoring call passes over both steps and can leave a voice that is still
      // playing to the name check below.
      StreamStopById(id);
      if (g_SkipMode.mode != kSkipOff || (g_Input.down & INPUT_HOLDSKIP) != 0) return;
    }
  }
  SoundChannelRecord& record = g_SoundChannels[channel];
  // The record outlives its stream, since stopping a channel does not clear the name. Without the
  // state test, music stopped by "00" and then named again would stay silent.
  if (StreamGetState(id) == 1 && IsKeptName(record.name, name)) return;

  StreamStopById(id);
  // Music that is switched off is still started, at level 0, so raising the channel's level later
  // makes it heard without a new start.
  const int level = channel == kVoiceChannel ? VoiceLevel() : MusicLevel();
  record.reserved = 0;
  record.volume = level;
  KeepName(record.name, name);
  const int32_t attenuation = VolumeToAttenuation(level);
  if (channel == kMusicChannel) {
    PlaySoundFile(("bgm/" + std::string(name)).c_str(), g_SoundArchive, kMusicChannel, kLooping, kRecordedRate,
                  attenuation, 0);
  } else {
    PlaySoundFile(("voice/" + std::string(name)).c_str(), g_SoundArchive, channel, kLoopOnce, kRecordedRate,
                  attenuation, 0);
  }
}

// There is no name check as for music: an effect named again starts over. Its level is taken from
// the settings at the start, and g_SoundChannels is not touched.
void PlaySe(int channel, const char* name, int loop) {
  StopStream(channel);
  PlaySoundFile(("se/" + std::string(name)).c_str(), g_SoundArchive, channel, loop, kRecordedRate,
                VolumeToAttenuation(EffectLevel()), 0);
}

ScriptCommand* ExecuteWav(GameCommand& command) {
  const char* name = NameOf(command);
  if (IsStop(name)) {
    StopStream(kMusicChannel);
    SetPageState(kPageMusic, 0, nullptr);
  } else {
    PlayBgmOrVoice(kMusicChannel, name, 0);
    SetPageState(kPageMusic, 1, name);
  }
  return command.NextCommand();
}

// The text line test comes before the name is read, so beside a text line even "00" leaves the
// channel alone.
ScriptCommand* ExecuteVoi(GameCommand& command) {
  // Next to its text line, the voice is the line's to play.
  if (IsTextLine(command.Prev()) || IsTextLine(command.Next())) return command.NextCommand();
  const char* name = NameOf(command);
  if (IsStop(name)) {
    StopStream(kVoiceChannel);
  } else {
    PlayBgmOrVoice(kVoiceChannel, name, 0);
  }
  return command.NextCommand();
}

ScriptCommand* ExecuteSoundEffect(GameCommand& command) {
  // One table row decides channel, record and looping: S2B finds channel 2, kPageLoopSound2 and
  // kLooping. For the rows with state 0 the command's name is not read.
  const auto effect = std::find_if(std::begin(kEffectCommands), std::end(kEffectCommands),
                                   [&command](const EffectCommand& e) { return e.type == command.Type(); });
  if (effect == std::end(kEffectCommands)) return command.NextCommand();
  if (effect->state == 0) {
    StopStream(effect->channel);
    SetPageState(effect->record, 0, nullptr);
  } else {
    const char* name = NameOf(command);
    PlaySe(effect->channel, name, effect->loop);
    SetPageState(effect->record, effect->state, name);
  }
  return command.NextCommand();
}
