#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/ref_object.h"

class MappedFile;
namespace host {
class File;
}

// One open pack file, or one folder of loose files. Names are NUL-terminated Shift-JIS; in packs of formats
// 4 to 6 a name may be a path with "/" or "\" between folders. The current entry is the one Select chose.
// The 24 operations keep their order. An archive is used by one thread at a time and has no lock.
class Archive : public RefInterface {
 public:
  // The buffer (capacity bytes) the format-3 class reads its index into; the archive owns it from now on.
  virtual void SetIndexBuffer(std::unique_ptr<uint8_t[]> buffer, size_t capacity) = 0;
  // 1 when opened; 0 when the pack is not whole (short header, index or name block). A pack that cannot be
  // opened at all throws ExceptionHandle.
  virtual int ArchiveOpen(const char* path) = 0;
  virtual void Close() = 0;
  // The current byte position in the open file (32 bits); 0 when closed.
  virtual uint32_t Tell() = 0;
  // The open file; null when closed.
  virtual host::File* GetHandle() = 0;
  virtual void ReservedA() = 0;
  // The entry number of the name in the index (count entries), -1 when absent.
  virtual int32_t FindEntry(const uint8_t* index, uint32_t count, const char* name) = 0;
  // A view of the entry's stored bytes, owned by the caller; null when absent.
  virtual std::unique_ptr<MappedFile> MapEntry(const char* name) = 0;
  // 1: the entry becomes current, positioned at its first byte. 0 when absent (no current entry).
  virtual int Select(const char* name) = 0;
  virtual void Deselect() = 0;
  // Stored size of the current entry; 0 when none.
  virtual uint64_t GetSize() = 0;
  // Decoded size of the current entry; 0 when it is stored as is, or none is current.
  virtual uint64_t GetDecodedSize() = 0;
  // Decodes the current entry into the buffer, which must hold the whole decoded size; throws
  // ExceptionHandle when the data do not decode to exactly that size.
  virtual void ReadDecode(void* buffer, size_t capacity) = 0;
  // Reads exactly count stored bytes at the current position; nonzero on success, 0 on a short read.
  virtual int Read(void* buffer, size_t count) = 0;
  // count bytes (0: the whole stored size) from the entry's start into the buffer (capacity bytes), with
  // the count stored in *read. Null and 0 when absent, when the bytes do not fit or cannot be read.
  virtual void* ReadEntryByName(const char* name, void* buffer, size_t capacity, size_t count, size_t* read) = 0;
  // The same for an entry of the index (as GetIndex or GetCurrentEntry give it).
  virtual void* ReadEntry(const uint8_t* entry, void* buffer, size_t capacity, size_t count, size_t* read) = 0;
  // Moves by sectors of 2048 bytes: mode 0 from the entry's first sector, 1 from the current position.
  // Answers the new position in sectors from the entry's first sector; 0 with no current entry or another mode.
  virtual int32_t SeekSector(int32_t sectors, int mode) = 0;
  virtual int ReservedB() = 0;
  // The index, with its entry count stored; a folder answers null and 0.
  virtual const uint8_t* GetIndex(uint32_t* count) = 0;
  // The current index entry; null when none.
  virtual const uint8_t* GetCurrentEntry() = 0;
  // Writes the entry, decoded, to a new file: 0 written; 1 not found; 2 the output cannot be made; 3 the data
  // do not decode (the output file is deleted).
  virtual int Extract(const char* name, const char* output_path) = 0;

 protected:
  ~Archive() = default;
};
