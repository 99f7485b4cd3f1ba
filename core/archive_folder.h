#pragma once

#include <memory>
#include <string>

#include "core/archive.h"
#include "host/file.h"

// A folder of loose files read through the archive interface: no index; what it selects is one loose file,
// held open. Names are resolved below the folder by the host (either separator, any ASCII case, CP932 or
// UTF-8 on disk); a name that would leave the folder is absent.
class ArchiveFolder : public Counted<Archive> {
 public:
  ArchiveFolder() = default;
  ~ArchiveFolder() override = default;

  void SetIndexBuffer(std::unique_ptr<uint8_t[]> buffer, size_t capacity) override;
  int ArchiveOpen(const char* path) override;
  void Close() override;
  uint32_t Tell() override;
  host::File* GetHandle() override { return file_.get(); }
  void ReservedA() override {}
  int32_t FindEntry(const uint8_t*, uint32_t, const char*) override { return -1; }
  std::unique_ptr<MappedFile> MapEntry(const char* name) override;
  int Select(const char* name) override;
  void Deselect() override;
  uint64_t GetSize() override { return file_ ? file_->Size() : 0; }
  uint64_t GetDecodedSize() override { return 0; }
  void ReadDecode(void*, size_t) override {}
  int Read(void* buffer, size_t count) override;
  void* ReadEntryByName(const char*, void*, size_t, size_t, size_t* read) override;
  void* ReadEntry(const uint8_t* entry, void* buffer, size_t capacity, size_t count, size_t* read) override;
  int32_t SeekSector(int32_t sectors, int mode) override;
  int ReservedB() override { return 1; }
  const uint8_t* GetIndex(uint32_t* count) override;
  const uint8_t* GetCurrentEntry() override { return nullptr; }
  int Extract(const char* name, const char* output_path) override;

  // The folder; null before it is opened and after it is closed.
  const char* Folder() const { return opened_ ? folder_.c_str() : nullptr; }

 private:
  // The loose file's path on disk; empty when there is none.
  std::string PathOf(const char* name) const;

  std::unique_ptr<uint8_t[]> index_;  // kept as handed over; nothing reads it
  std::string folder_;
  bool opened_ = false;
  std::unique_ptr<host::File> file_;
  uint64_t position_ = 0;
};

// A new folder archive, opened on the folder when one is given (nothing checks that it exists).
ArchiveFolder* CreateFolderArchive(const char* folder);

// The folder of a folder archive; null for a pack (an archive with an index).
const char* ArchiveGetFolder(Archive* archive);
