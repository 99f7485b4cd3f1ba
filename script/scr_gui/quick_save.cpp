#include "script/scr_gui/quick_save.h"

#include <string>

#include "core/diagnostics.h"
#include "core/file_util.h"
#include "host/file.h"
#include "script/scr_gui/save_file.h"

namespace {

constexpr char kQuickSavePath[] = "save/quick.dat";

// Renames without replacing: a file that could not move on is never overwritten by the one below it.
bool MoveFile(const std::string& from, const std::string& to) {
  if (!FileExists(from.c_str()) || FileExists(to.c_str())) return false;
  return host::ReplaceFile(from.c_str(), to.c_str());
}

}  // namespace

int QuickSave() {
  if (!WriteSaveFile(kQuickSavePath, "")) return 0;
  const std::string oldest = SaveSlotPath(kLastQuickSaveSlot);
  if (FileExists(oldest.c_str()) && !host::RemoveFile(oldest.c_str())) return 0;
  for (int slot = kLastQuickSaveSlot - 1; slot >= kFirstQuickSaveSlot; --slot)
    MoveFile(SaveSlotPath(slot), SaveSlotPath(slot + 1));
  // Slot 91 still taken means the rotation stopped: the quick save is not in, and must not say it is.
  if (MoveFile(kQuickSavePath, SaveSlotPath(kFirstQuickSaveSlot))) return 1;
  DebugPrintf("save: the quick save could not become slot %d\n", kFirstQuickSaveSlot);
  return 0;
}

int FindQuickSaveSlot() {
  for (int slot = kFirstQuickSaveSlot; slot <= kLastQuickSaveSlot; ++slot)
    if (SaveSlotExists(slot)) return slot - 1;
  return -1;
}
