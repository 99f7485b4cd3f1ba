/*
 * Gives sound tests a known start by resetting the game's globals and opening a folder archive
 * over a temporary folder, then identifies a playing sound by looking its stream length up among
 * the tones written.
 */
#include "tests/game/sound_fixture.h"

#include "core/archive_folder.h"
#include "game/archives.h"
#include "game/data_dir.h"
#include "game/game_settings.h"
#include "game/input_state.h"
#include "platform/streaming.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/sound_commands.h"
#include "tests/support/ogg_fixture.h"

SoundFolder::SoundFolder() {
  g_Settings = GameSettings{};
  g_SkipMode = SkipModeWords{};
  g_Input = InputState{};
  for (SoundChannelRecord& record : g_SoundChannels) record = SoundChannelRecord{};
  for (PageStateRecord& record : g_PageState) record = PageStateRecord{};
  data_.MakeDir("script/sound");
  g_DataDir = data_.Path() + "/";
  sounds_ = CreateFolderArchive(data_.File("script/sound").c_str());
  g_SoundArchive = sounds_;
}

SoundFolder::~SoundFolder() {
  // Cleared first, so the global does not point to a released archive.
  g_SoundArchive = nullptr;
  sounds_->Release();
  g_DataDir.clear();
}

void SoundFolder::WriteSound(const std::string& path, uint32_t frames, const std::string& file) {
  data_.Write("script/sound/" + (file.empty() ? path + ".ogg" : file), EncodeOggTone(kRate, 1, frames));
  // The key is in bytes, two for each 16-bit mono frame: 1000 frames give 2000. A second sound of
  // equal length would replace the first name.
  by_length_[uint64_t{frames} * 2] = path;
}

std::string SoundFolder::Playing(int channel) const {
  const int32_t id = StreamGetId(channel);
  // A stream that has ended counts as nothing playing; "?" marks a length never registered.
  if (id < 0 || StreamIsPlaying(id) == 0) return "";
  const auto found = by_length_.find(StreamGetSlot(channel)->length);
  return found != by_length_.end() ? found->second : "?";
}
