/*
 * Builds in memory the few small files a game needs to start, and writes them either into packs or
 * as loose files. Both script writers use the same constants and the same grey picture, so a test
 * can change the layout and keep the scripts as they are. `where` is put straight before each name
 * and so has to be empty or end with a slash.
 */
#include "tests/game/game_data.h"

#include "tests/graphics/picture_bytes.h"

namespace {

const std::string kJumpTable(20, '\n');
const std::string kConfig = "<config><system><title menu=\"528,304\"/></system></config>";

// The maker's logo and the title's picture: a few grey pixels.
std::string Grey() { return MakeBmp(BmpSpec(4, 4, 32), [](int, int) { return 0xFF606060u; }); }

// Lowest byte first, as RIFF stores its sizes: 16 gives the bytes 10 00 00 00.
std::string Le32(size_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (8 * i));
  return bytes;
}

}  // namespace

std::string SilentWave() {
  // PCM, 1 channel, 8000 Hz, 16 bits.
  const std::string format("\x01\x00\x01\x00\x40\x1f\x00\x00\x80\x3e\x00\x00\x02\x00\x10\x00", 16);
  // Eight zero bytes are four 16-bit samples.
  const std::string data(8, '\0');
  const std::string body = "WAVEfmt " + Le32(format.size()) + format + "data" + Le32(data.size()) + data;
  // The RIFF size counts what follows it: 8 + 4 + 16 bytes up to the end of the format, then 4 + 4
  // + 8 for the data, 44 in all.
  return "RIFF" + Le32(body.size()) + body;
}

void WriteSystemPack(const TempDir& dir, const std::string& where, const PackOptions& options) {
  const std::string system = MakeBmp(BmpSpec(8, 8, 32), [](int, int) { return 0xFF808080u; });
  dir.Write(where + "system.saf",
            WritePack({{"SUBMIT.WAV", SilentWave()}, {"CANCEL.WAV", SilentWave()}, {"SYSTEM.bmp", system}}, options));
}

void WriteScriptPacks(const TempDir& dir, const std::string& where, const std::string& script,
                      const PackOptions& options) {
  dir.Write(where + "script.saf",
            WritePack({{"_start.txt", script},
                       {"iv.txt", kJumpTable},
                       {"config.xml", kConfig},
                       {"brand.bmp", Grey()},
                       {"title/title.bmp", Grey()}},
                      options));
  dir.Write(where + "sound.saf", WritePack({{"bgm/M01.ogg", "ogg"}}, options));
}

void WriteLooseScripts(const TempDir& dir, const std::string& where, const std::string& script, bool sound_folder) {
  dir.Write(where + "script/data/_start.txt", script);
  dir.Write(where + "script/data/iv.txt", kJumpTable);
  dir.Write(where + "script/data/config.xml", kConfig);
  dir.Write(where + "script/data/brand.bmp", Grey());
  dir.Write(where + "script/data/title/title.bmp", Grey());
  if (sound_folder) dir.MakeDir(where + "script/sound/bgm");
}
