/*
 * Finds entries by path in a tree flattened into an array. ReadIndex allocates and fills index_,
 * LoadIndex unscrambles it when flag bit 0 is set, and FindEntry walks it from entry 0. For a
 * folder, FirstField is its first child and DecodedField the child count, so each path step
 * narrows the search to one run of entries.
 */
#include "core/archive4.h"

#include <cstring>
#include <string>

#include "core/archive_name.h"
#include "core/archive_scramble.h"
#include "core/path.h"
#include "core/sjis.h"

namespace {

// NameIs copies name_width bytes into arrays of this size, so a layout that uses it must not have
// a wider name.
constexpr size_t kLongestField = 20;

}  // namespace

void Archive4::Close() {
  Archive3::Close();
  index_.reset();
  index_capacity_ = 0;
  entry_count_ = 0;
}

bool Archive4::LoadIndex(const host::File& file, uint8_t flags, uint32_t count) {
  if (!ReadIndex(file, 4, count)) return false;
  if (flags & 1) ScrambleArchiveIndex(index_.get(), count, Layout().size, GetArchiveScramble());
  return true;
}

bool Archive4::ReadIndex(const host::File& file, uint64_t offset, uint32_t count) {
  const size_t bytes = count * Layout().size;
  if (offset + bytes > file.Size()) return false;
  index_.reset(new uint8_t[bytes > 0 ? bytes : 1]);
  index_capacity_ = bytes;
  return bytes == 0 || file.ReadExactAt(offset, index_.get(), bytes);
}

bool Archive4::IsDirectory(uint32_t entry) const { return (EntryAt(entry)[0] & 0x80) != 0; }

bool Archive4::NameIs(uint32_t entry, std::string_view component, bool folder_step) const {
  const size_t width = Layout().name_width;
  if (component.empty() || component.size() > width) return false;
  char field[kLongestField];
  std::memcpy(field, EntryAt(entry), width);
  // Bit 7 of the first name byte marks a folder; it is cleared in the copy so that it does not
  // disturb the comparison.
  if (folder_step) field[0] = static_cast<char>(field[0] & 0x7F);
  char key[kLongestField];
  std::memset(key, ' ', width);
  std::memcpy(key, component.data(), component.size());
  return ArchiveNameEquals(field, key, width);
}

int32_t Archive4::FindEntry(const uint8_t* index, uint32_t count, const char* name) {
  if (index == nullptr || name == nullptr || count == 0) return -1;
  // Children of the folder entry, checked to lie inside the index.
  uint32_t first = 0;
  uint32_t children = 0;
  auto enter = [&](uint32_t folder) {
    first = FirstField(folder);
    children = DecodedField(folder);
    // The sum is taken in 64 bits: 0xFFFFFFFF plus 2 children would wrap to 1 in 32 bits and pass.
    return static_cast<uint64_t>(first) + children <= count;
  };
  if (!enter(0)) return -1;

  const PathParts parts = SplitPath(name);
  const std::string& folders = parts.directory;
  size_t start = 0;
  for (size_t i = 0; i < folders.size(); i += SjisCharSize(folders.data(), i, folders.size())) {
    // The second byte of a two-byte Shift-JIS character may equal a backslash, so such characters
    // are skipped whole. "a/b/" gives the steps "a" and "b"; a doubled separator gives an empty
    // step, which NameIs refuses.
    if (SjisCharSize(folders.data(), i, folders.size()) == 2 || (folders[i] != '/' && folders[i] != '\\')) continue;
    const std::string_view component(folders.data() + start, i - start);
    start = i + 1;
    int32_t found = -1;
    for (uint32_t e = first; e < first + children; ++e) {
      if (NameIs(e, component, true)) {
        found = static_cast<int32_t>(e);
        break;
      }
    }
    if (found < 0 || !IsDirectory(found) || !enter(found)) return -1;
  }

  const std::string file_name = parts.name + parts.extension;
  for (uint32_t e = first; e < first + children; ++e) {
    if (NameIs(e, file_name, false)) return static_cast<int32_t>(e);
  }
  return -1;
}
