#include <cstring>
#include <memory>
#include <string>

#include "core/byte_reader.h"
#include "core/diagnostics.h"
#include "core/little_endian.h"
#include "core/sjis.h"
#include "host/file.h"
#include "script/scr_gui/back_log.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/resume_page.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/save_file_layout.h"
#include "script/variables.h"

int32_t g_ResumePage = -1;

namespace {

// More entries than any game makes; a damaged file cannot make the lists grow without end.
constexpr size_t kMaxListEntries = 65536;

// The next string of a list, with one byte more than the format allows when it is longer (so that a cut
// can keep the last whole character); false at the list's end, and at the end of the file.
bool ReadListString(ByteReader& reader, std::string& out) {
  const ByteReader::StringRead read = reader.ReadString(out, kSaveListStringLimit + 1);
  return read != ByteReader::StringRead::kEnd && !out.empty();
}

// The records as far as the file holds them; what it does not hold stays as it was.
void ReadPageState(const host::File& file) {
  uint8_t bytes[kPageStateCount * sizeof(PageStateRecord)];
  const int64_t got = file.ReadAt(kSavePageStateOffset, bytes, sizeof bytes);
  const size_t delivered = got > 0 ? static_cast<size_t>(got) : 0;
  for (size_t at = 0; at < delivered; ++at) {
    PageStateRecord& record = g_PageState[at / sizeof(PageStateRecord)];
    const size_t field = at % sizeof(PageStateRecord);
    if (field == 0)
      record.state = bytes[at];
    else
      record.name[field - 1] = static_cast<char>(bytes[at]);
  }
}

// The texts up to the empty one, each a backlog entry without a voice. A text longer than the format allows
// is cut on a character boundary; one cut off by the end of the file is dropped.
void ReadTexts(ByteReader& reader, const char* path) {
  ClearBackLog();
  std::string text;
  for (;;) {
    if (!ReadListString(reader, text)) return;
    if (text.size() > kSaveListStringLimit) {
      text.resize(SjisFitLength(text.data(), text.size(), kSaveListStringLimit));
      DebugPrintf("%s: a text longer than %zu bytes is cut\n", path, kSaveListStringLimit);
    }
    if (g_BackLog.size() < kMaxListEntries) g_BackLog.push_back(BackLogEntry{text, std::string()});
  }
}

// The variables up to the empty name. A name longer than the format allows is skipped with its value (cut,
// it would name another variable); a pair cut off by the end of the file is dropped.
void ReadVariables(ByteReader& reader, const char* path) {
  g_Variables.Clear();
  std::string name;
  for (;;) {
    if (!ReadListString(reader, name)) return;
    uint8_t value[4];
    for (uint8_t& byte : value) {
      const int c = reader.Next();
      if (c < 0) return;
      byte = static_cast<uint8_t>(c);
    }
    if (name.size() > kSaveListStringLimit) {
      DebugPrintf("%s: a variable name longer than %zu bytes is skipped\n", path, kSaveListStringLimit);
    } else if (g_Variables.Count() < kMaxListEntries) {
      g_Variables.SetInt(name.c_str(), static_cast<int32_t>(ReadLe32(value)));
    }
  }
}

}  // namespace

void ReadSaveFile(int slot) {
  const std::string path = SaveSlotPath(slot);
  const std::unique_ptr<host::File> file = host::File::OpenRead(path.c_str());
  if (!file) return;

  // A file too short to say its page starts the story from the beginning.
  int32_t page = -1;
  uint8_t word[4];
  if (file->ReadAt(kSavePageOffset, word, sizeof word) == sizeof word) page = static_cast<int32_t>(ReadLe32(word));

  ReadPageState(*file);
  ByteReader reader(*file, kSaveListsOffset);
  ReadTexts(reader, path.c_str());
  ReadVariables(reader, path.c_str());
  SavePageVariables();
  g_ResumePage = page;
}
