#pragma once

#include <memory>

#include "core/archive.h"
#include "host/file.h"
#include "platform/reader.h"

// A reader over one entry of an archive, stored as is. It keeps its own entry and position and reads through
// a handle of its own on the pack's file, so it never disturbs the archive's current entry, other readers,
// or the file's closing by CloseArchive; it holds a reference on a pack. Over a folder archive it opens loose
// files through a folder archive of its own, leaving the owner's selected file alone.
class ArchiveReader : public Counted<Reader> {
 public:
  explicit ArchiveReader(Archive* archive);
  ~ArchiveReader() override;

  // 0 for an absent, empty or coded entry.
  int Open(const char* name) override;
  int Close() override;
  uint32_t Read(void* buffer, uint32_t count) override;
  // Answers the position within the entry, as Tell does.
  uint32_t Seek(int32_t offset, int origin) override;
  uint32_t Tell() override { return static_cast<uint32_t>(offset_); }
  uint64_t GetSize() override { return size_; }

 private:
  Archive* archive_ = nullptr;  // a pack (one reference held) or our own folder archive
  bool owns_archive_ = false;
  std::unique_ptr<host::File> file_;
  uint64_t size_ = 0;
  uint64_t start_ = 0;  // file position of the entry's first byte
  int64_t offset_ = 0;  // position within the entry
};

ArchiveReader* CreateArchiveReader(Archive* archive);
