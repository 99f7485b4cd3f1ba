#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "core/archive.h"
#include "tests/support/temp_dir.h"

// For the scope: a data folder whose "script/sound" folder is the sound archive (g_DataDir, g_SoundArchive),
// the settings at their defaults, nothing skipped or held, and the channel and page-state records empty.
// Each sound written has a length of its own, so that what a channel plays tells which sound it is.
class SoundFolder {
 public:
  static constexpr uint32_t kRate = 8000;  // of the tones, as the output's

  SoundFolder();
  ~SoundFolder();
  SoundFolder(const SoundFolder&) = delete;
  SoundFolder& operator=(const SoundFolder&) = delete;

  // A mono tone of `frames` frames, as "script/sound/" + file (path + ".ogg" unless given).
  void WriteSound(const std::string& path, uint32_t frames, const std::string& file = "");
  // The path (as given to WriteSound) of what the channel plays; "" when it plays nothing.
  std::string Playing(int channel) const;

  const TempDir& Data() const { return data_; }
  Archive* SoundArchive() const { return sounds_; }

 private:
  TempDir data_;
  Archive* sounds_ = nullptr;
  std::map<uint64_t, std::string> by_length_;
};
