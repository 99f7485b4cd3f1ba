#pragma once

#include <string>

#include "tests/support/temp_dir.h"
#include "tools/pack_writer.h"

// The data of a game as the run loop finds it, written for a test.

// A RIFF/WAVE image of a few silent 16-bit samples.
std::string SilentWave();

// Below the folder `where` of dir ("" or "name/"), packs made with the options: "system.saf" with the two
// system sounds and a small grey picture "SYSTEM".
void WriteSystemPack(const TempDir& dir, const std::string& where, const PackOptions& options = PackOptions{});
// "script.saf" with the script "_start.txt", an "iv.txt" of empty headers, a "config.xml" whose system
// section puts the title's menu at (528, 304), the logo "brand" and the title's picture "title/title", and
// "sound.saf" with one piece of music.
void WriteScriptPacks(const TempDir& dir, const std::string& where, const std::string& script,
                      const PackOptions& options = PackOptions{});
// The same scripts as loose files in "script/data", with the folder "script/sound" when asked.
void WriteLooseScripts(const TempDir& dir, const std::string& where, const std::string& script, bool sound_folder);
