/*
 * Loads pack entries as strings and locates and overwrites 32-bit fields in a pack's raw bytes.
 */
#include "tests/support/pack_fixture.h"

#include "core/little_endian.h"

std::string LoadEntry(Archive* archive, const char* name) {
  size_t size = 0;
  const auto buffer = ArchiveLoad(archive, name, &size);
  return std::string(reinterpret_cast<const char*>(buffer.get()), size);
}

size_t EntryFieldOffset(int format, uint32_t entry, int field) {
  const size_t header = format == 6 ? 8 : 4;
  const size_t size = format == 5 ? 32 : format == 6 ? 16 : 24;
  const size_t fields = format == 5 ? 20 : format == 6 ? 4 : 12;
  // For format 6, entry 2 and field 1 this gives 8 + 2 x 16 + 4 + 4 = 48.
  return header + entry * size + fields + 4 * static_cast<size_t>(field);
}

void PatchLe32(std::string& bytes, size_t at, uint32_t value) {
  WriteLe32(reinterpret_cast<uint8_t*>(bytes.data()) + at, value);
}
