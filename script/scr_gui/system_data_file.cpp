#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/byte_reader.h"
#include "core/diagnostics.h"
#include "core/file_util.h"
#include "host/file.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/seen_pictures.h"
#include "script/scr_gui/system_data.h"

// "save00.dat": the block of g_SystemData, then the scene-replay flags and the seen picture codes, each list
// a run of NUL-terminated names ended by an empty one.

namespace {

constexpr char kFileName[] = "save00.dat";
// More names than any game reaches; a damaged file cannot make the lists grow without end.
constexpr size_t kMaxListNames = 65536;

// Reads one list up to its empty name, handing each name to keep. A name longer than the file holds is
// skipped; a name cut off by the end of the file is dropped, and the end of the file ends the list.
template <class Keep>
void ReadNameList(ByteReader& reader, const char* list, Keep keep) {
  std::string name;
  size_t kept = 0;
  for (;;) {
    const ByteReader::StringRead read = reader.ReadString(name, kMaxSystemListName);
    if (read == ByteReader::StringRead::kEnd || name.empty()) return;
    if (read == ByteReader::StringRead::kTooLong) {
      DebugPrintf("%s: a %s name longer than %zu bytes is skipped\n", kFileName, list, kMaxSystemListName);
    } else if (kept < kMaxListNames) {
      keep(std::move(name));
      ++kept;
    }
  }
}

// Appends the names the file can hold, each with its terminator, then the empty name that ends the list.
template <class Names>
void WriteNameList(std::vector<uint8_t>& out, const Names& names) {
  for (const std::string& name : names) {
    if (name.empty() || name.size() > kMaxSystemListName || name.find('\0') != std::string::npos) continue;
    out.insert(out.end(), name.begin(), name.end());
    out.push_back(0);
  }
  out.push_back(0);
}

}  // namespace

void GameScript::ReadSystemData() {
  const std::unique_ptr<host::File> file = host::File::OpenRead(kFileName);
  if (!file) {
    WriteSystemData();
    return;
  }
  uint8_t block[SystemData::kFileSize];
  const int64_t got = file->ReadAt(0, block, sizeof block);
  if (got < 0) {
    DebugPrintf("%s: cannot be read\n", kFileName);
    return;
  }
  DecodeSystemData(block, static_cast<size_t>(got), g_SystemData);

  ByteReader reader(*file, static_cast<uint64_t>(got));
  ReadNameList(reader, "scene flag", [this](std::string name) { scene_play_flags_.push_back(std::move(name)); });
  if (!g_SeenPictures) g_SeenPictures = std::make_unique<PictureCodeList>();
  ReadNameList(reader, "picture", [](std::string code) { g_SeenPictures->push_back(std::move(code)); });
}

void GameScript::WriteSystemData() const {
  std::vector<uint8_t> bytes(SystemData::kFileSize);
  EncodeSystemData(g_SystemData, bytes.data());
  WriteNameList(bytes, scene_play_flags_);
  WriteNameList(bytes, g_SeenPictures ? *g_SeenPictures : PictureCodeList());
  if (!WriteFileReplacing(kFileName, bytes.data(), bytes.size()))
    DebugPrintf("%s: cannot be written; the old file is left as it was\n", kFileName);
}
