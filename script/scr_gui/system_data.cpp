/*
 * Holds the player-wide state in one global and converts it to and from a fixed block: slot at
 * byte 0, names at 4 and 68, flags from 132. Encoding fills the whole block; decoding overwrites
 * only the fields its input reaches, so the others keep what the caller's object held.
 */
#include "script/scr_gui/system_data.h"

#include <cstring>

#include "core/little_endian.h"
#include "core/sjis.h"

SystemData g_SystemData;

namespace {

constexpr int kSlotCount = 99;
constexpr size_t kFamilyNameAt = 4;
constexpr size_t kGivenNameAt = kFamilyNameAt + SystemData::kNameSize;
constexpr size_t kFlagsAt = kGivenNameAt + SystemData::kNameSize;

bool FlagInRange(int n) { return n >= 0 && n < SystemData::kFlagCount; }

// Flag 10 is in byte 1 under mask 0x80 >> 2 = 0x20.
uint8_t FlagMask(int n) { return static_cast<uint8_t>(0x80 >> (n % 8)); }

void DecodeName(const uint8_t* bytes, char (&field)[SystemData::kNameSize]) {
  std::memcpy(field, bytes, sizeof field);
  if (std::memchr(field, '\0', sizeof field) != nullptr) return;
  field[SjisFitLength(field, sizeof field, sizeof field - 1)] = '\0';
}

}  // namespace

void SetGameFlag(int n) {
  if (FlagInRange(n)) g_SystemData.flags[n / 8] |= FlagMask(n);
}

int TestGameFlag(int n) { return FlagInRange(n) && (g_SystemData.flags[n / 8] & FlagMask(n)) != 0 ? 1 : 0; }

void ResetSystemData() {
  g_SystemData.last_slot = -1;
  std::memset(g_SystemData.flags, 0, sizeof g_SystemData.flags);
}

void SetHeroName(char (&field)[SystemData::kNameSize], const char* name) {
  // Clearing first keeps the tail of a longer old name out of the file, since EncodeSystemData
  // copies all 64 bytes. The name must therefore not point into the field itself.
  std::memset(field, 0, sizeof field);
  SjisCopy(field, sizeof field, name != nullptr ? name : "");
}

void EncodeSystemData(const SystemData& data, uint8_t* out) {
  WriteLe32(out, static_cast<uint32_t>(data.last_slot));
  std::memcpy(out + kFamilyNameAt, data.family_name, SystemData::kNameSize);
  std::memcpy(out + kGivenNameAt, data.given_name, SystemData::kNameSize);
  std::memcpy(out + kFlagsAt, data.flags, SystemData::kFlagBytes);
}

void DecodeSystemData(const uint8_t* bytes, size_t size, SystemData& data) {
  if (size >= kFamilyNameAt) {
    const auto slot = static_cast<int32_t>(ReadLe32(bytes));
    data.last_slot = slot >= -1 && slot < kSlotCount ? slot : -1;
  }
  if (size >= kGivenNameAt) DecodeName(bytes + kFamilyNameAt, data.family_name);
  if (size >= kFlagsAt) DecodeName(bytes + kGivenNameAt, data.given_name);
  if (size > kFlagsAt) {
    // 140 bytes of input hold 8 flag bytes, so only flags 0-63 are replaced.
    const size_t count = size - kFlagsAt < SystemData::kFlagBytes ? size - kFlagsAt : SystemData::kFlagBytes;
    std::memcpy(data.flags, bytes + kFlagsAt, count);
  }
}
