/*
 * Converts a save file's first 56 bytes to and from SaveHeader field by field, so the struct's
 * layout in memory does not matter to the file. Both directions take the order of the time words
 * from TimeWords, which keeps them in agreement.
 */
#include "script/scr_gui/save_file_layout.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/little_endian.h"
#include "core/sjis.h"

namespace {

// Bytes 4 to 39 hold the comment; the eight 2-byte words of the time run from 40 to 55 and end at
// kFileSize, 56.
constexpr size_t kCommentOffset = 4;
constexpr size_t kTimeOffset = 40;

// The eight words of the time, in the order they are stored.
uint16_t* TimeWords(host::SystemTime& time, int i) {
  uint16_t* const words[] = {&time.year,   &time.month,  &time.dayOfWeek, &time.day,
                             &time.hour,   &time.minute, &time.second,    &time.milliseconds};
  return words[i];
}

}  // namespace

std::string SaveSlotPath(int slot) {
  char path[32];
  std::snprintf(path, sizeof path, "save/save%02d.dat", slot);
  return path;
}

void EncodeSaveHeader(const SaveHeader& header, uint8_t* out) {
  WriteLe32(out, static_cast<uint32_t>(header.reserved));
  std::memcpy(out + kCommentOffset, header.comment, SaveHeader::kCommentSize);
  // TimeWords hands out writable pointers, so it needs a copy of the const header's time.
  host::SystemTime time = header.saved;
  for (int i = 0; i < 8; ++i) WriteLe16(out + kTimeOffset + 2 * i, *TimeWords(time, i));
}

SaveHeader DecodeSaveHeader(const uint8_t* bytes, size_t size) {
  uint8_t whole[SaveHeader::kFileSize] = {};
  std::memcpy(whole, bytes, std::min(size, sizeof whole));
  SaveHeader header;
  header.reserved = static_cast<int32_t>(ReadLe32(whole));
  // The field may come without its terminator: the comment is what fits before one.
  const char* comment = reinterpret_cast<const char*>(whole + kCommentOffset);
  const size_t length = strnlen(comment, SaveHeader::kCommentSize);
  // Without a NUL in the field, length is 36 and at most 35 bytes are kept; the zeroes of the new
  // header supply the terminator.
  const size_t kept = SjisFitLength(comment, length, SaveHeader::kCommentSize - 1);
  std::memcpy(header.comment, comment, kept);
  for (int i = 0; i < 8; ++i) *TimeWords(header.saved, i) = ReadLe16(whole + kTimeOffset + 2 * i);
  return header;
}

void SetSaveComment(SaveHeader& header, const char* text) {
  std::memset(header.comment, 0, sizeof header.comment);
  SjisCopy(header.comment, sizeof header.comment, text != nullptr ? text : "");
}
