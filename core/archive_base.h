#pragma once

#include <memory>

#include "core/archive.h"
#include "host/file.h"

// The first archive: 24-byte index entries searched as one flat list with 12-character names, entries coded
// with LZSS. No pack format selects it; the pack classes derive from it. The file position is the archive's
// own (reads go to explicit offsets), shared by every operation as one current position.
class ArchiveBase : public Counted<Archive> {
 public:
  static constexpr uint64_t kSectorSize = 2048;

  ArchiveBase() = default;
  ~ArchiveBase() override = default;

  void SetIndexBuffer(std::unique_ptr<uint8_t[]> buffer, size_t capacity) override;
  int ArchiveOpen(const char* path) override;
  void Close() override;
  uint32_t Tell() override;
  host::File* GetHandle() override { return file_.get(); }
  void ReservedA() override {}
  int32_t FindEntry(const uint8_t* index, uint32_t count, const char* name) override;
  std::unique_ptr<MappedFile> MapEntry(const char* name) override;
  int Select(const char* name) override;
  void Deselect() override {}
  uint64_t GetSize() override;
  uint64_t GetDecodedSize() override;
  void ReadDecode(void* buffer, size_t capacity) override;
  int Read(void* buffer, size_t count) override;
  void* ReadEntryByName(const char* name, void* buffer, size_t capacity, size_t count, size_t* read) override;
  void* ReadEntry(const uint8_t* entry, void* buffer, size_t capacity, size_t count, size_t* read) override;
  int32_t SeekSector(int32_t sectors, int mode) override;
  int ReservedB() override { return 1; }
  const uint8_t* GetIndex(uint32_t* count) override;
  const uint8_t* GetCurrentEntry() override;
  int Extract(const char* name, const char* output_path) override;

 protected:
  // Where an entry's fields lie: the name (width bytes at 0; 0 when names live in a name block) and the
  // three u32 fields (first sector or first child, stored size, decoded size or child count) from fields.
  struct EntryLayout {
    size_t size;
    size_t name_width;
    size_t fields;
  };
  virtual const EntryLayout& Layout() const;

  // Reads the index (and what else the format keeps) after the 4-byte header; false when the file is short.
  virtual bool LoadIndex(const host::File& file, uint8_t flags, uint32_t count);
  // The bytes decoded into out (room for out_size bytes), which must come to exactly expected bytes; null on
  // success, else the reason for the message.
  virtual const char* Decode(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size, uint64_t expected);
  [[noreturn]] virtual void ThrowDecodeError(const char* reason) const;

  const uint8_t* EntryAt(uint32_t entry) const { return index_.get() + entry * Layout().size; }
  uint32_t FirstField(uint32_t entry) const;
  uint32_t StoredField(uint32_t entry) const;
  uint32_t DecodedField(uint32_t entry) const;
  uint64_t FileSize() const { return file_size_; }

  std::unique_ptr<uint8_t[]> index_;
  size_t index_capacity_ = 0;
  uint32_t entry_count_ = 0;
  int32_t current_ = -1;

 private:
  // FindEntry, refusing entries whose data lie outside the file or claim more than their bytes can decode to.
  int32_t LookUp(const char* name);
  void* ReadEntryAt(uint32_t entry, void* buffer, size_t capacity, size_t count, size_t* read);
  uint64_t EntryOffset(uint32_t entry) const { return FirstField(entry) * kSectorSize; }

  std::unique_ptr<host::File> file_;
  uint64_t file_size_ = 0;
  uint64_t position_ = 0;
};
