/*
 * Answers the dialog's questions about single slots by opening the file anew for each call and
 * closing it on return. Only the needed part is read: the header from offset 0 or the thumbnail
 * from offset 60.
 */
#include <memory>
#include <string>

#include "core/file_util.h"
#include "host/file.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/save_file_layout.h"

int SaveSlotExists(int slot) { return FileExists(SaveSlotPath(slot).c_str()) ? 1 : 0; }

int ReadSaveHeader(int slot, SaveHeader* header) {
  const std::unique_ptr<host::File> file = host::File::OpenRead(SaveSlotPath(slot).c_str());
  if (!file) return 0;
  uint8_t bytes[SaveHeader::kFileSize];
  // A failed read counts as zero bytes, which decodes to an all-zero header and still answers 1.
  const int64_t got = file->ReadAt(0, bytes, sizeof bytes);
  *header = DecodeSaveHeader(bytes, got > 0 ? static_cast<size_t>(got) : 0);
  return 1;
}

int ReadSaveThumbnail(int slot, SaveThumbnail* thumbnail) {
  const std::unique_ptr<host::File> file = host::File::OpenRead(SaveSlotPath(slot).c_str());
  if (!file) return 0;
  // Cleared before reading, so a short file leaves zeroes instead of old contents.
  thumbnail->fill(0);
  file->ReadAt(kSaveThumbnailOffset, thumbnail->data(), thumbnail->size());
  return 1;
}

// Turns RemoveFile's true into 0.
int DeleteSaveSlot(int slot) { return host::RemoveFile(SaveSlotPath(slot).c_str()) ? 0 : 1; }

void RewriteSaveComment(int slot, const char* text) {
  const std::string path = SaveSlotPath(slot);
  // Opening for update must not make a file that was not there.
  if (!FileExists(path.c_str())) return;
  const std::unique_ptr<host::File> file = host::File::OpenReadWrite(path.c_str(), false);
  if (!file) return;
  uint8_t bytes[SaveHeader::kFileSize] = {};
  const int64_t got = file->ReadAt(0, bytes, sizeof bytes);
  // Decoding and encoding again carries the saving time over unchanged; only the comment differs
  // when the 56 bytes go back.
  SaveHeader header = DecodeSaveHeader(bytes, got > 0 ? static_cast<size_t>(got) : 0);
  SetSaveComment(header, text);
  EncodeSaveHeader(header, bytes);
  file->WriteAt(0, bytes, sizeof bytes);
}
