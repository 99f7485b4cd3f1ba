/*
 * Opens an archive file, finds entries by name and reads, maps, decodes or extracts their data.
 * ArchiveOpen loads the index through the virtual LoadIndex. Name lookups then pass through
 * LookUp, which calls the virtual FindEntry and checks the result against the file size. Select
 * stores the entry in current_ for GetSize, ReadDecode and SeekSector. Read, ReadEntryAt, Select
 * and SeekSector share position_, while ReadDecode, MapEntry and Extract work through mappings and
 * leave it alone. Derived formats change the behaviour by replacing Layout, LoadIndex, FindEntry
 * or Decode.
 */
#include "core/archive_base.h"

#include <cstring>

#include "core/archive_name.h"
#include "core/archive_scramble.h"
#include "core/exception_handle.h"
#include "core/little_endian.h"
#include "core/lzss.h"
#include "core/mapped_file.h"

namespace {

constexpr size_t kKeyWidth = 12;

// Deflate cannot expand its input by much more than 1032 to 1; an entry that claims more is damaged.
bool DecodedSizeIsReachable(uint64_t decoded, uint64_t stored) { return decoded <= 1032 * stored + 65536; }

}  // namespace

void ArchiveBase::SetIndexBuffer(std::unique_ptr<uint8_t[]> buffer, size_t capacity) {
  index_ = std::move(buffer);
  // A null buffer counts as no capacity, so LoadIndex then refuses an index that has entries.
  index_capacity_ = index_ ? capacity : 0;
}

int ArchiveBase::ArchiveOpen(const char* path) {
  Close();
  std::unique_ptr<host::File> file = host::File::OpenRead(path);
  if (!file) {
    throw ExceptionHandle()
        .SetSource("archive", __LINE__)
        .Format(0, nullptr, "ArchiveOpen: File not found '%s'.", path != nullptr ? path : "");
  }
  uint8_t header[4];
  if (!file->ReadExactAt(0, header, sizeof header)) return 0;
  const uint8_t flags = header[0];
  const uint32_t count = ReadLe16(header + 2);
  // The file is kept in file_ only once the index has loaded. After a failure file_ stays null,
  // and LookUp and Read refuse to work. A missing file throws, while a short header or index
  // answers 0.
  if (!LoadIndex(*file, flags, count)) return 0;
  entry_count_ = count;
  file_size_ = file->Size();
  file_ = std::move(file);
  position_ = 0;
  return 1;
}

bool ArchiveBase::LoadIndex(const host::File& file, uint8_t flags, uint32_t count) {
  const size_t bytes = count * Layout().size;
  if (bytes > index_capacity_ || (bytes > 0 && !file.ReadExactAt(4, index_.get(), bytes))) return false;
  if (flags & 1) ScrambleArchiveIndex(index_.get(), count, Layout().size, GetArchiveScramble());
  return true;
}

// Leaves index_ and its capacity in place: ArchiveOpen closes first, and a buffer handed over by
// SetIndexBuffer must survive that.
void ArchiveBase::Close() {
  file_.reset();
  file_size_ = 0;
  position_ = 0;
  current_ = -1;
}

uint32_t ArchiveBase::Tell() { return file_ ? static_cast<uint32_t>(position_) : 0; }

const ArchiveBase::EntryLayout& ArchiveBase::Layout() const {
  static constexpr EntryLayout kLayout{24, kKeyWidth, 12};
  return kLayout;
}

// With the layout of this class the three fields lie at bytes 12, 16 and 20 of an entry.
uint32_t ArchiveBase::FirstField(uint32_t entry) const { return ReadLe32(EntryAt(entry) + Layout().fields); }
uint32_t ArchiveBase::StoredField(uint32_t entry) const { return ReadLe32(EntryAt(entry) + Layout().fields + 4); }
uint32_t ArchiveBase::DecodedField(uint32_t entry) const { return ReadLe32(EntryAt(entry) + Layout().fields + 8); }

int32_t ArchiveBase::FindEntry(const uint8_t* index, uint32_t count, const char* name) {
  if (index == nullptr || name == nullptr) return -1;
  char key[kKeyWidth];
  std::memset(key, ' ', sizeof key);
  // The key is padded with spaces to 12 characters and a longer name is cut there, so two names
  // that share their first 12 characters find the same entry.
  std::memcpy(key, name, strnlen(name, kKeyWidth));
  for (uint32_t i = 0; i < count; ++i) {
    if (ArchiveNameEquals(reinterpret_cast<const char*>(index + i * Layout().size), key, kKeyWidth)) {
      return static_cast<int32_t>(i);
    }
  }
  return -1;
}

int32_t ArchiveBase::LookUp(const char* name) {
  if (!file_ || entry_count_ == 0) return -1;
  const int32_t entry = FindEntry(index_.get(), entry_count_, name);
  if (entry < 0) return -1;
  const uint64_t stored = StoredField(entry);
  const uint64_t offset = EntryOffset(entry);
  // Testing the offset first keeps the subtraction from wrapping, and comparing against the
  // remainder avoids a sum of offset and size.
  if (offset > file_size_ || stored > file_size_ - offset) return -1;
  // An entry of 100 stored bytes may claim up to 1032 * 100 + 65536 = 168736 decoded bytes. A
  // decoded size of 0, meaning stored as is, passes.
  if (!DecodedSizeIsReachable(DecodedField(entry), stored)) return -1;
  return entry;
}

std::unique_ptr<MappedFile> ArchiveBase::MapEntry(const char* name) {
  const int32_t entry = LookUp(name);
  if (entry < 0) return nullptr;
  auto mapped = std::make_unique<MappedFile>();
  // The mapping gets a duplicate of the file instead of file_ itself, and it shows the stored
  // bytes without decoding them.
  if (!mapped->Attach(file_->Duplicate(), 0)) return nullptr;
  mapped->Map(EntryOffset(entry), StoredField(entry));
  return mapped;
}

int ArchiveBase::Select(const char* name) {
  // A failed lookup also drops the earlier selection, since current_ becomes -1; position_ then
  // stays where it was.
  current_ = LookUp(name);
  if (current_ < 0) return 0;
  position_ = EntryOffset(current_);
  return 1;
}

uint64_t ArchiveBase::GetSize() { return current_ < 0 ? 0 : StoredField(current_); }

uint64_t ArchiveBase::GetDecodedSize() { return current_ < 0 ? 0 : DecodedField(current_); }

void ArchiveBase::ReadDecode(void* buffer, size_t capacity) {
  if (current_ < 0) return;
  MappedFile stored;
  stored.Attach(file_.get(), 0);
  const uint8_t* in = stored.Map(EntryOffset(current_), StoredField(current_));
  if (in == nullptr) ThrowDecodeError("???");
  const uint64_t decoded = DecodedField(current_);
  // The output room is the smaller of claimed size and capacity. A claim of 1000 with a capacity
  // of 4096 gives 1000, and with 600 gives 600, while Decode is still told to expect 1000.
  const size_t room = decoded < capacity ? static_cast<size_t>(decoded) : capacity;
  const char* reason = Decode(in, stored.MappedSize(), static_cast<uint8_t*>(buffer), room, decoded);
  if (reason != nullptr) ThrowDecodeError(reason);
}

const char* ArchiveBase::Decode(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size, uint64_t expected) {
  return LzssDecode(out, out_size, in, in_size) == expected ? nullptr : "???";
}

void ArchiveBase::ThrowDecodeError(const char* reason) const {
  throw ExceptionHandle()
      .SetSource("archive", __LINE__)
      .Format(0, nullptr, "ArchiveBase::ReadDecode: LZSS error '%s'.", reason);
}

int ArchiveBase::Read(void* buffer, size_t count) {
  if (!file_) return 0;
  const int64_t got = file_->ReadAt(position_, buffer, count);
  // A short read still moves the position by the bytes it got, although the answer is 0.
  if (got > 0) position_ += static_cast<uint64_t>(got);
  return got == static_cast<int64_t>(count) ? 1 : 0;
}

void* ArchiveBase::ReadEntryByName(const char* name, void* buffer, size_t capacity, size_t count, size_t* read) {
  if (read != nullptr) *read = 0;
  const int32_t entry = LookUp(name);
  return entry < 0 ? nullptr : ReadEntryAt(entry, buffer, capacity, count, read);
}

void* ArchiveBase::ReadEntry(const uint8_t* entry, void* buffer, size_t capacity, size_t count, size_t* read) {
  if (read != nullptr) *read = 0;
  if (!file_ || entry == nullptr || entry < index_.get()) return nullptr;
  // Turns a pointer into the index back into an entry number. With 24-byte entries, byte 72 is
  // entry 3, while byte 70 is refused because it falls inside an entry.
  const size_t at = static_cast<size_t>(entry - index_.get());
  if (at % Layout().size != 0 || at / Layout().size >= entry_count_) return nullptr;
  return ReadEntryAt(static_cast<uint32_t>(at / Layout().size), buffer, capacity, count, read);
}

void* ArchiveBase::ReadEntryAt(uint32_t entry, void* buffer, size_t capacity, size_t count, size_t* read) {
  // A count of 0 asks for the whole entry as stored, so a coded entry arrives still coded. The
  // read moves the shared position away from the selected entry.
  const size_t bytes = count != 0 ? count : StoredField(entry);
  if (buffer == nullptr || bytes > capacity) return nullptr;
  position_ = EntryOffset(entry);
  if (!Read(buffer, bytes)) return nullptr;
  if (read != nullptr) *read = bytes;
  return buffer;
}

int32_t ArchiveBase::SeekSector(int32_t sectors, int mode) {
  if (current_ < 0 || !file_) return 0;
  constexpr uint32_t kSectorMask = (1u << 21) - 1;
  const uint32_t first = FirstField(current_);
  if (mode == 0) {
    // Counts from the entry's first sector. With first = 100 and sectors = 3 the position becomes
    // 103 * 2048 = 210944, and the answer is 3.
    position_ = ((first + static_cast<uint32_t>(sectors)) & kSectorMask) * kSectorSize;
  } else if (mode == 1) {
    // The distance is a 32-bit byte count, so -1 sector steps back 2048 bytes.
    const int32_t distance = static_cast<int32_t>((static_cast<uint32_t>(sectors) & kSectorMask) << 11);
    // A step back past the start of the file is refused before position_, which is unsigned, could
    // wrap.
    if (distance < 0 && static_cast<uint64_t>(-static_cast<int64_t>(distance)) > position_) return 0;
    position_ += static_cast<uint64_t>(static_cast<int64_t>(distance));
  } else {
    return 0;
  }
  return static_cast<int32_t>(position_ / kSectorSize - first);
}

const uint8_t* ArchiveBase::GetIndex(uint32_t* count) {
  if (count != nullptr) *count = entry_count_;
  return index_.get();
}

const uint8_t* ArchiveBase::GetCurrentEntry() { return current_ < 0 ? nullptr : EntryAt(current_); }

// Answers 0 on success, 1 when the entry is not found, 2 when the output cannot be opened and 3
// when the data cannot be mapped or decoded.
int ArchiveBase::Extract(const char* name, const char* output_path) {
  const int32_t entry = LookUp(name);
  if (entry < 0) return 1;
  std::unique_ptr<host::File> output = host::File::OpenReadWrite(output_path, true);
  if (!output) return 2;
  const uint64_t stored = StoredField(entry);
  const uint64_t decoded = DecodedField(entry);
  const uint64_t size = decoded != 0 ? decoded : stored;
  bool written = size == 0;
  if (!written) {
    MappedFile out;
    out.Attach(output.get(), 1);
    MappedFile in;
    in.Attach(file_.get(), 0);
    const uint8_t* from = in.Map(EntryOffset(entry), stored);
    uint8_t* to = size <= SIZE_MAX ? out.Map(0, static_cast<size_t>(size)) : nullptr;
    if (from != nullptr && to != nullptr) {
      if (decoded != 0) {
        written = Decode(from, in.MappedSize(), to, out.MappedSize(), decoded) == nullptr;
      } else {
        std::memcpy(to, from, in.MappedSize());
        written = true;
      }
    }
  }
  // The output is closed before a failed result is removed, because some platforms refuse to
  // delete an open file.
  output.reset();
  if (!written) {
    host::RemoveFile(output_path);
    return 3;
  }
  return 0;
}
