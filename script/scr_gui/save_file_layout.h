#pragma once

#include <cstddef>
#include <cstdint>

#include "script/scr_gui/save_file.h"

// Where the fields of a save file stand (little-endian, back to back): the header, the page number, the
// thumbnail, the five page-state records, then two lists: texts (NUL-terminated, ended by an empty one) and
// page variables (a NUL-terminated name and an int32 value each, ended by an empty name).
constexpr size_t kSavePageOffset = 56;
constexpr size_t kSaveThumbnailOffset = 60;
constexpr size_t kSaveThumbnailPixelsOffset = 100;  // after the thumbnail's 40-byte info header
constexpr size_t kSavePageStateOffset = 65636;
constexpr size_t kSaveListsOffset = 65796;
// The longest text or variable name of the lists, in bytes.
constexpr size_t kSaveListStringLimit = 127;

void EncodeSaveHeader(const SaveHeader& header, uint8_t* out);
// Takes the bytes there are (size of them, at most SaveHeader::kFileSize): the rest reads as zero, and the
// comment is cut to 35 bytes on a character boundary when the file left it without its terminator.
SaveHeader DecodeSaveHeader(const uint8_t* bytes, size_t size);
// The comment field zeroed, then text copied in, cut to 35 bytes on a character boundary.
void SetSaveComment(SaveHeader& header, const char* text);
