/*
 * Keeps entry names in a separate block, names_, and points into it from the index. LoadIndex
 * reads the index and then the names, unscrambling both when flag bit 0 is set. The path walk
 * stays that of Archive4, which calls the IsDirectory and NameIs defined here.
 */
#include "core/archive6.h"

#include <cstring>

#include "core/archive_name.h"
#include "core/archive_scramble.h"
#include "core/exception_handle.h"
#include "core/little_endian.h"

namespace {

constexpr uint32_t kFolderBit = 0x80000000u;

}  // namespace

void Archive6::Close() {
  Archive4::Close();
  names_.reset();
  names_size_ = 0;
}

const ArchiveBase::EntryLayout& Archive6::Layout() const {
  static constexpr EntryLayout kLayout{16, 0, 4};
  return kLayout;
}

bool Archive6::LoadIndex(const host::File& file, uint8_t flags, uint32_t count) {
  uint8_t size_field[4];
  if (!file.ReadExactAt(4, size_field, sizeof size_field)) return false;
  const uint32_t names_size = ReadLe32(size_field);
  // The 4-byte header and the 4-byte block size come first, so 10 entries put the names at 8 + 10
  // * 16 = 168.
  const uint64_t names_at = 8 + static_cast<uint64_t>(count) * Layout().size;
  if (names_at + names_size > file.Size() || !ReadIndex(file, 8, count)) return false;
  names_.reset(new uint8_t[names_size > 0 ? names_size : 1]);
  if (names_size > 0 && !file.ReadExactAt(names_at, names_.get(), names_size)) return false;
  names_size_ = names_size;
  if (flags & 1) {
    ScrambleArchiveIndex(index_.get(), count, Layout().size, GetArchiveScramble());
    ScrambleArchiveNames(names_.get(), names_size_, GetArchiveScramble());
  }
  return true;
}

bool Archive6::IsDirectory(uint32_t entry) const { return (ReadLe32(EntryAt(entry)) & kFolderBit) != 0; }

bool Archive6::NameIs(uint32_t entry, std::string_view component, bool folder_step) const {
  // The last path step must not land on a folder. A folder step may match a file here, because
  // FindEntry tests IsDirectory afterwards.
  if (component.empty() || (!folder_step && IsDirectory(entry))) return false;
  const uint32_t offset = ReadLe32(EntryAt(entry)) & ~kFolderBit;
  if (offset >= names_size_) return false;
  const char* name = reinterpret_cast<const char*>(names_.get() + offset);
  // The search for the ending NUL stops at the end of the block, so a name without one is refused
  // instead of being read past names_.
  const void* end = std::memchr(name, '\0', names_size_ - offset);
  if (end == nullptr) return false;
  const size_t length = static_cast<size_t>(static_cast<const char*>(end) - name);
  return length == component.size() && ArchiveNameEquals(name, component.data(), length);
}

void Archive6::ThrowDecodeError(const char* reason) const {
  throw ExceptionHandle()
      .SetSource("archive", __LINE__)
      .Format(0, nullptr, "Archive6::ReadDecode: inflate error '%s'.", reason);
}
