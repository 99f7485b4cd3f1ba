#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/file.h"

// A view of part of an open file in memory. The system maps past the end of a file without complaint and
// faults on the first touch there, so a view is only made over bytes the file holds: a view that would reach
// past the end, or of no bytes, is refused. Writes through a writable view reach the file.
namespace host {

// Views begin at multiples of this.
constexpr uint32_t kAllocationGranularity = 65536;

class FileView {
 public:
  // Null when length is 0, offset is not a multiple of kAllocationGranularity, the bytes lie past the end of
  // the file, or the system refuses.
  static std::unique_ptr<FileView> Map(const File& file, uint64_t offset, size_t length, bool writable);

  ~FileView();
  FileView(const FileView&) = delete;
  FileView& operator=(const FileView&) = delete;

  uint8_t* Data() const { return data_; }
  size_t Size() const { return size_; }

 private:
  FileView(uint8_t* data, size_t size) : data_(data), size_(size) {}

  uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

}  // namespace host
