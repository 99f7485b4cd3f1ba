#pragma once

#include <cstddef>
#include <cstdint>

// What belongs to the player rather than to one story position, kept for the whole process and stored as the
// first block of "save00.dat": the slot last saved to, the hero's names and 16384 game flags.
struct SystemData {
  static constexpr size_t kNameSize = 64;
  static constexpr size_t kFlagBytes = 2048;
  static constexpr int kFlagCount = static_cast<int>(kFlagBytes * 8);
  // The block as it stands in the file: the slot (4 bytes), the two names, the flag bytes.
  static constexpr size_t kFileSize = 4 + 2 * kNameSize + kFlagBytes;

  int32_t last_slot = -1;          // list index 0-98 of the slot last saved to; -1 for none
  char family_name[kNameSize] = {};  // Shift-JIS, NUL-terminated
  char given_name[kNameSize] = {};
  uint8_t flags[kFlagBytes] = {};  // flag n is bit 0x80 >> n % 8 of byte n / 8
};
static_assert(SystemData::kFileSize == 2180, "the block of save00.dat");

extern SystemData g_SystemData;

// The longest scene-replay flag name or picture code that "save00.dat" holds, in bytes.
constexpr size_t kMaxSystemListName = 31;

// Flag 16383, the last bit of the block: the player has finished the prologue once and may skip it.
constexpr int kPrologueSkipFlag = SystemData::kFlagCount - 1;

// Flags outside 0-16383 cannot be stored: setting one does nothing, testing one answers 0.
void SetGameFlag(int n);
int TestGameFlag(int n);

// The state before the first game: no slot saved to, every flag clear; the names stay as they are.
void ResetSystemData();

// Copies a name into one of the name fields, cut to 63 bytes on a character boundary, the rest of the field
// zero.
void SetHeroName(char (&field)[SystemData::kNameSize], const char* name);

// The block in its file layout (little-endian), and back. Decoding takes what bytes there are: the slot and
// the names only when whole, the flag bytes as far as they go; a slot outside -1..98 reads as -1 and a name
// without its terminator is cut to 63 bytes.
// out holds kFileSize bytes.
void EncodeSystemData(const SystemData& data, uint8_t* out);
void DecodeSystemData(const uint8_t* bytes, size_t size, SystemData& data);
