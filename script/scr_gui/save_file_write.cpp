/*
 * Builds a whole save file in memory and hands it to WriteFileReplacing in one piece. The part of
 * fixed size is filled by offset: header, page number, thumbnail and page-state records. The two
 * lists are then appended from kSaveListsOffset on, texts before variables, the order in which
 * ReadSaveFile takes them.
 */
#include <cstring>
#include <vector>

#include "core/diagnostics.h"
#include "core/file_util.h"
#include "core/little_endian.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/save_file_layout.h"
#include "script/scr_gui/save_thumbnail.h"
#include "script/script_globals.h"
#include "script/variables.h"

namespace {

void AppendString(std::vector<uint8_t>& out, const char* text, size_t length) {
  out.insert(out.end(), text, text + length);
  out.push_back(0);
}

// The variables as they stood when the current page began; a name the file cannot hold is left out, as
// the reader would not take it.
void AppendPageVariables(std::vector<uint8_t>& out) {
  g_PageVariables.ForEach([&out](const Variable& variable) {
    const size_t length = std::strlen(variable.name.get());
    if (length > kSaveListStringLimit) {
      DebugPrintf("save: variable '%s' has a name too long to be saved\n", variable.name.get());
      return;
    }
    AppendString(out, variable.name.get(), length);
    uint8_t value[4];
    WriteLe32(value, static_cast<uint32_t>(variable.value));
    out.insert(out.end(), value, value + sizeof value);
  });
  // The empty name that ends the list; it is written even when there are no variables.
  out.push_back(0);
}

}  // namespace

int WriteSaveFile(const char* path, const char* comment) {
  // Starts as zeroes, which DrawSaveThumbnail relies on: without a picture it leaves its area as
  // it is. The appends further down may move the buffer, so pointers into it hold only until then.
  std::vector<uint8_t> bytes(kSaveListsOffset);
  SaveHeader header;
  SetSaveComment(header, comment);
  header.saved = host::GetLocalTime();
  EncodeSaveHeader(header, bytes.data());
  WriteLe32(bytes.data() + kSavePageOffset, static_cast<uint32_t>(g_CurrentPage));
  DrawSaveThumbnail(bytes.data() + kSaveThumbnailOffset);

  // Each record is a state byte followed by the name; together they fill the 160 bytes from 65636
  // to 65796, where the lists begin.
  uint8_t* record = bytes.data() + kSavePageStateOffset;
  for (const PageStateRecord& state : g_PageState) {
    record[0] = state.state;
    std::memcpy(record + 1, state.name, sizeof state.name);
    record += sizeof(PageStateRecord);
  }
  // The texts are never written: a load starts with an empty backlog.
  bytes.push_back(0);
  AppendPageVariables(bytes);

  if (WriteFileReplacing(path, bytes.data(), bytes.size())) return 1;
  DebugPrintf("save: '%s' cannot be written\n", path);
  return 0;
}

int SaveToSlot(int slot, const char* comment) { return WriteSaveFile(SaveSlotPath(slot).c_str(), comment); }
