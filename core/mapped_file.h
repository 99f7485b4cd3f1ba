#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/file.h"
#include "host/file_view.h"

// A view of part of a file in memory. Views begin at multiples of the allocation granularity; Map answers
// the address of the byte asked for inside the view. A writable object grows its file with zero bytes when
// asked for bytes past its end.
class MappedFile {
 public:
  // Appends count zero bytes to the file at offset at; false when a write fails.
  using GrowCallback = bool (*)(host::File& file, uint64_t at, uint64_t count);

  MappedFile() = default;
  ~MappedFile() { Close(); }
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  // Mode 0 read-only, 1 read and write; 0 for another mode or no file. Releases what the object held and takes the file
  // without owning it (the caller keeps it open while the object lives).
  int Attach(host::File* file, int mode);
  // The same, owning the file.
  int Attach(std::unique_ptr<host::File> file, int mode);
  // Mode 0 opens an existing file for reading; mode 1 for reading and writing, creating it when absent.
  // 0 when it does not open or for another mode.
  int Open(const char* path, int mode);
  // The address of the byte at offset, valid for size bytes; any earlier view is unmapped first. Null for
  // 0 bytes, for bytes past the end of a read-only file, or when the file cannot be grown or mapped.
  uint8_t* Map(uint64_t offset, size_t size);
  // Unmaps and lets go of the file (closing it when owned); 1.
  int Close();

  void SetGrowCallback(GrowCallback grow) { grow_ = grow; }
  // The default grow callback: zero bytes in pieces of 32,768.
  static bool GrowWithZeros(host::File& file, uint64_t at, uint64_t count);

  uint8_t* Data() const { return data_; }
  size_t MappedSize() const { return mapped_size_; }
  uint64_t FileSize() const { return file_size_; }
  // The view as the system made it (for checking the granularity arithmetic).
  const uint8_t* ViewBase() const { return view_ ? view_->Data() : nullptr; }
  size_t ViewSize() const { return view_ ? view_->Size() : 0; }

 private:
  void Unmap();

  std::unique_ptr<host::FileView> view_;
  host::File* file_ = nullptr;
  std::unique_ptr<host::File> owned_file_;  // set when the object owns file_
  uint64_t file_size_ = 0;
  int writable_ = 0;
  uint8_t* data_ = nullptr;
  size_t mapped_size_ = 0;
  GrowCallback grow_ = GrowWithZeros;
};
