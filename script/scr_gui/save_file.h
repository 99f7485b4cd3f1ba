#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/local_time.h"

// Save slot files: everything needed to resume the story at the start of the page that was on screen, with
// a comment, the time of saving and a 140 × 105 thumbnail for the save/load dialog. Slots are numbered 1 to
// 99 here; slot n is "save/save%02d.dat" in the current folder. Lists and stored indices count from 0.

constexpr int kSaveSlotCount = 99;

// The first 56 bytes of a save file: what the dialog's list shows of it.
struct SaveHeader {
  static constexpr size_t kCommentSize = 36;
  static constexpr size_t kFileSize = 56;

  int32_t reserved = 0;                // written 0, never read
  char comment[kCommentSize] = {};     // Shift-JIS, NUL-terminated, at most 35 bytes
  host::SystemTime saved;              // local time
};

// The thumbnail as the file holds it: a packed 32-bit DIB (its 40-byte info header, then 105 rows of 560
// bytes, bottom row first) in 65576 bytes, all zero when the save has no thumbnail.
constexpr size_t kSaveThumbnailSize = 65576;
using SaveThumbnail = std::array<uint8_t, kSaveThumbnailSize>;
constexpr int kSaveThumbnailWidth = 140;
constexpr int kSaveThumbnailHeight = 105;

// "save/save%02d.dat" of the slot number.
std::string SaveSlotPath(int slot);

// Writes a save file of the current game under path (any name): the whole file is made first and then
// replaces the old one in one step. 1 when written; 0 when it cannot be, and then an old file stays as it
// was.
int WriteSaveFile(const char* path, const char* comment);
// WriteSaveFile on the slot's file.
int SaveToSlot(int slot, const char* comment);

// Loads the slot into the running state (g_PageState, g_BackLog, g_Variables, g_PageVariables,
// g_ResumePage), for the script run that follows. A file that cannot be opened changes nothing; a short one
// is read as far as it goes.
void ReadSaveFile(int slot);

// 1 when the slot's file exists, else 0.
int SaveSlotExists(int slot);
// The header (as far as the file holds it; the rest zero, the comment always terminated): 1, or 0 when the
// file cannot be opened.
int ReadSaveHeader(int slot, SaveHeader* header);
// The thumbnail bytes at offset 60 (as far as the file holds them; the rest zero): 1, or 0 when the file
// cannot be opened.
int ReadSaveThumbnail(int slot, SaveThumbnail* thumbnail);
// Removes the file: 0 on success, nonzero on failure.
int DeleteSaveSlot(int slot);
// Replaces the comment of an existing file in place (at most 35 bytes of text, cut on a character
// boundary); the rest of the file is untouched. Does nothing when the file cannot be opened for update.
void RewriteSaveComment(int slot, const char* text);
