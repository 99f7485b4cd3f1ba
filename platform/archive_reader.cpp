/*
 * Reads one archive entry as a stream. Open selects the entry just long enough to duplicate the
 * file handle and note where the data starts; from then on Read adds its own offset to that start,
 * and Seek moves only the offset.
 */
#include "platform/archive_reader.h"

#include <algorithm>

#include "core/archive_folder.h"
#include "core/archive_loading.h"
#include "platform/reader_position.h"

ArchiveReader::ArchiveReader(Archive* archive) {
  if (archive == nullptr) return;
  if (ArchiveGetIndex(archive, nullptr) != nullptr) {
    archive_ = archive;
    archive_->AddRef();
  } else {
    // With no index there is no pack to share, so a separate archive is made over the same folder;
    // the flag makes the destructor close it instead of releasing a reference.
    archive_ = CreateFolderArchive(ArchiveGetFolder(archive));
    owns_archive_ = true;
  }
}

ArchiveReader::~ArchiveReader() {
  Close();
  if (archive_ == nullptr) return;
  if (owns_archive_) {
    CloseArchive(archive_);
  } else {
    archive_->Release();
  }
}

int ArchiveReader::Open(const char* name) {
  Close();
  if (archive_ == nullptr) return 0;
  const uint64_t size = ArchiveSelect(archive_, name);
  // Coded entries would have to be inflated whole; the sound packs store their streams as they are.
  if (size == 0 || archive_->GetDecodedSize() != 0) {
    ArchiveDeselect(archive_);
    return 0;
  }
  const host::File* file = ArchiveGetHandle(archive_);
  if (file != nullptr) file_ = file->Duplicate();
  // Must be read while the entry is still selected, before the deselect below.
  start_ = ArchiveTell(archive_);
  ArchiveDeselect(archive_);
  if (!file_) return 0;
  size_ = size;
  offset_ = 0;
  return 1;
}

int ArchiveReader::Close() {
  file_.reset();
  size_ = 0;
  start_ = 0;
  offset_ = 0;
  return 1;
}

uint32_t ArchiveReader::Read(void* buffer, uint32_t count) {
  // A negative offset becomes a huge unsigned value in the cast, so it also ends here.
  if (!file_ || static_cast<uint64_t>(offset_) >= size_) return 0;
  const uint64_t left = size_ - static_cast<uint64_t>(offset_);
  // With size 100 and offset 90, a request for 20 bytes is cut to 10, so a read never runs into
  // the data after the entry.
  const size_t want = static_cast<size_t>(std::min<uint64_t>(count, left));
  const int64_t got = file_->ReadAt(start_ + static_cast<uint64_t>(offset_), buffer, want);
  if (got <= 0) return 0;
  offset_ += got;
  return static_cast<uint32_t>(got);
}

uint32_t ArchiveReader::Seek(int32_t offset, int origin) {
  offset_ = SeekTarget(offset_, size_, offset, origin);
  return static_cast<uint32_t>(offset_);
}

ArchiveReader* CreateArchiveReader(Archive* archive) { return new ArchiveReader(archive); }
