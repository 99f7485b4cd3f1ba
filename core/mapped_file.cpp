/*
 * Gives access to one range of a file at a time through a mapped view. Attach or Open sets the
 * file, then Map makes the view, growing a writable file first when the range ends past it. Each
 * Map drops the view before it, so earlier pointers end there.
 */
#include "core/mapped_file.h"

#include <algorithm>

namespace {

constexpr size_t kZeroPiece = 32768;
const uint8_t kZeros[kZeroPiece] = {};

}  // namespace

int MappedFile::Attach(host::File* file, int mode) {
  if ((mode != 0 && mode != 1) || file == nullptr) return 0;
  Close();
  file_ = file;
  writable_ = mode;
  file_size_ = file_->Size();
  return 1;
}

int MappedFile::Attach(std::unique_ptr<host::File> file, int mode) {
  // This must come before ownership is taken: the Close inside it resets owned_file_ and would
  // destroy the new file.
  if (!Attach(file.get(), mode)) return 0;
  owned_file_ = std::move(file);
  return 1;
}

int MappedFile::Open(const char* path, int mode) {
  if (mode != 0 && mode != 1) return 0;
  std::unique_ptr<host::File> file = mode == 0 ? host::File::OpenRead(path) : host::File::OpenReadWrite(path, false);
  if (!file) return 0;
  return Attach(std::move(file), mode);
}

uint8_t* MappedFile::Map(uint64_t offset, size_t size) {
  Unmap();
  // The subtraction keeps offset + size from wrapping below.
  if (file_ == nullptr || size == 0 || size > UINT64_MAX - offset) return nullptr;
  const uint64_t end = offset + size;
  if (writable_ && end > file_size_) {
    if (!grow_(*file_, file_size_, end - file_size_) || !file_->SetSize(end)) return nullptr;
    file_size_ = file_->Size();
  }
  if (end > file_size_) return nullptr;
  // The view has to start on a granularity boundary: if that is 65536, offset 70000 maps from
  // 65536 and the data starts 4464 bytes in.
  const uint64_t skip = offset % host::kAllocationGranularity;
  if (size > SIZE_MAX - skip) return nullptr;
  view_ = host::FileView::Map(*file_, offset - skip, static_cast<size_t>(skip) + size, writable_ != 0);
  if (!view_) return nullptr;
  mapped_size_ = size;
  data_ = view_->Data() + skip;
  return data_;
}

int MappedFile::Close() {
  // The view goes before the file it was made from.
  Unmap();
  file_ = nullptr;
  owned_file_.reset();
  file_size_ = 0;
  return 1;
}

bool MappedFile::GrowWithZeros(host::File& file, uint64_t at, uint64_t count) {
  while (count > 0) {
    // A count of 70000 is written as 32768, 32768 and 4464.
    const size_t piece = static_cast<size_t>(std::min<uint64_t>(count, kZeroPiece));
    if (!file.WriteAt(at, kZeros, piece)) return false;
    at += piece;
    count -= piece;
  }
  return true;
}

void MappedFile::Unmap() {
  view_.reset();
  data_ = nullptr;
  mapped_size_ = 0;
}
