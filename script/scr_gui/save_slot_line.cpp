/*
 * Builds the slot list's lines from the save headers, reading each existing file again on every
 * call. It only appends, so the caller empties the list first.
 */
#include "script/scr_gui/save_slot_line.h"

#include "core/sjis.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/save_load_params.h"

void FormatSaveSlotLine(host::DialogHandle dialog, int list, const SaveLoadParams& params) {
  for (int index = 0; index < params.slot_count; ++index) {
    const int slot = index + 1;
    const char mark = index == params.last_used ? '>' : ' ';
    char line[128];
    SaveHeader header;
    if (SaveSlotExists(slot) && ReadSaveHeader(slot, &header)) {
      const host::SystemTime& saved = header.saved;
      // Even a 35-byte comment and time words of five digits from a damaged file make 76 bytes,
      // well within the buffer.
      SjisFormat(line, sizeof line, "%c%02d %04d/%02d/%02d %02d:%02d:%02d %-30s ", mark, slot, saved.year,
                 saved.month, saved.day, saved.hour, saved.minute, saved.second, header.comment);
    } else {
      SjisFormat(line, sizeof line, "%c%02d ----/--/-- --:--:-- --------------------", mark, slot);
    }
    host::AddDialogItemString(dialog, list, line);
  }
}
