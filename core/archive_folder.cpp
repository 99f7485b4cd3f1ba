/*
 * Serves loose files on disk through the archive interface. ArchiveOpen just remembers the folder,
 * and PathOf turns a name into a disk path for Select, MapEntry and Extract. Select holds one file
 * open in file_, and Read, ReadEntry and SeekSector work on it through position_. MapEntry and
 * Extract open their own files, so they leave the selection untouched.
 */
#include "core/archive_folder.h"

#include <cstring>

#include "core/mapped_file.h"
#include "host/name_resolver.h"

void ArchiveFolder::SetIndexBuffer(std::unique_ptr<uint8_t[]> buffer, size_t) { index_ = std::move(buffer); }

int ArchiveFolder::ArchiveOpen(const char* path) {
  Close();
  folder_ = path != nullptr ? path : "";
  opened_ = true;
  return 1;
}

void ArchiveFolder::Close() {
  Deselect();
  folder_.clear();
  opened_ = false;
}

std::string ArchiveFolder::PathOf(const char* name) const {
  // The flag decides whether the archive is open, not the folder text, because a null path opens
  // it with an empty folder name.
  if (!opened_ || name == nullptr) return {};
  return host::ResolveFileName(folder_, name);
}

uint32_t ArchiveFolder::Tell() { return file_ ? static_cast<uint32_t>(position_) : 0; }

std::unique_ptr<MappedFile> ArchiveFolder::MapEntry(const char* name) {
  const std::string path = PathOf(name);
  auto mapped = std::make_unique<MappedFile>();
  if (path.empty() || !mapped->Open(path.c_str(), 0)) return nullptr;
  // A file too large for size_t is returned open but without this mapping.
  if (mapped->FileSize() <= SIZE_MAX) mapped->Map(0, static_cast<size_t>(mapped->FileSize()));
  return mapped;
}

int ArchiveFolder::Select(const char* name) {
  // Dropping the old file first means a failed Select leaves nothing selected, and a new file
  // starts at position 0.
  Deselect();
  const std::string path = PathOf(name);
  if (!path.empty()) file_ = host::File::OpenRead(path.c_str());
  return file_ ? 1 : 0;
}

void ArchiveFolder::Deselect() {
  file_.reset();
  position_ = 0;
}

int ArchiveFolder::Read(void* buffer, size_t count) {
  if (!file_) return 0;
  const int64_t got = file_->ReadAt(position_, buffer, count);
  if (got > 0) position_ += static_cast<uint64_t>(got);
  return got == static_cast<int64_t>(count) ? 1 : 0;
}

void* ArchiveFolder::ReadEntryByName(const char*, void*, size_t, size_t, size_t* read) {
  if (read != nullptr) *read = 0;
  return nullptr;
}

// The entry pointer is ignored, as there is no index: the read takes the selected file from its
// start, whatever the current position. A count of 0 means the whole file.
void* ArchiveFolder::ReadEntry(const uint8_t*, void* buffer, size_t capacity, size_t count, size_t* read) {
  if (read != nullptr) *read = 0;
  if (!file_ || buffer == nullptr) return nullptr;
  const uint64_t bytes = count != 0 ? count : file_->Size();
  if (bytes > capacity) return nullptr;
  position_ = 0;
  if (!Read(buffer, static_cast<size_t>(bytes))) return nullptr;
  if (read != nullptr) *read = static_cast<size_t>(bytes);
  return buffer;
}

int32_t ArchiveFolder::SeekSector(int32_t sectors, int mode) {
  if (!file_ || (mode != 0 && mode != 1)) return 0;
  const int64_t from = mode == 0 ? 0 : static_cast<int64_t>(position_);
  const int64_t to = from + static_cast<int64_t>(sectors) * 2048;
  if (to < 0) return 0;
  position_ = static_cast<uint64_t>(to);
  // The answer is rounded down to whole sectors. From position 5000, a step of 1 in mode 1 gives
  // 7048 and answers 3, and the position stays unaligned.
  return static_cast<int32_t>(position_ / 2048);
}

const uint8_t* ArchiveFolder::GetIndex(uint32_t* count) {
  if (count != nullptr) *count = 0;
  return nullptr;
}

int ArchiveFolder::Extract(const char* name, const char* output_path) {
  const std::string path = PathOf(name);
  MappedFile in;
  if (path.empty() || !in.Open(path.c_str(), 0)) return 1;
  MappedFile out;
  if (!out.Attach(host::File::OpenReadWrite(output_path, true), 1)) return 2;
  const uint64_t size = in.FileSize();
  bool copied = size == 0;
  if (!copied && size <= SIZE_MAX) {
    const uint8_t* from = in.Map(0, static_cast<size_t>(size));
    uint8_t* to = out.Map(0, static_cast<size_t>(size));
    if (from != nullptr && to != nullptr) {
      std::memcpy(to, from, static_cast<size_t>(size));
      copied = true;
    }
  }
  // Closes the output before it may be removed below. A failed copy answers 2, the same as an
  // output that cannot be opened.
  out.Close();
  if (!copied) {
    host::RemoveFile(output_path);
    return 2;
  }
  return 0;
}

ArchiveFolder* CreateFolderArchive(const char* folder) {
  auto* archive = new ArchiveFolder;
  if (folder != nullptr) archive->ArchiveOpen(folder);
  return archive;
}

const char* ArchiveGetFolder(Archive* archive) {
  if (archive == nullptr) return nullptr;
  uint32_t count = 0;
  // An archive that hands out an index is a pack. The cast below is still needed, since a pack
  // without a loaded index also answers null here.
  if (archive->GetIndex(&count) != nullptr) return nullptr;
  const auto* folder = dynamic_cast<const ArchiveFolder*>(archive);
  return folder != nullptr ? folder->Folder() : nullptr;
}
