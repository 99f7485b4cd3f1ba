#pragma once

#include <memory>

#include "host/font.h"
#include "script/scr_gui/save_file.h"

// What the save/load dialog is opened with.
struct SaveLoadParams {
  int mode = 0;                     // 0 save, 1 load
  int slot_count = kSaveSlotCount;  // lines of the slot list
  int last_used = -1;               // list index of the slot last saved to, -1 for none
  std::unique_ptr<host::Font> font;  // the slot list's fixed-pitch font, for as long as the dialog is open
};
