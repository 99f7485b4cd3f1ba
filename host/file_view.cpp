/*
 * Maps a range of a file into memory as a shared view, so writes through a writable view reach the
 * file, and unmaps it on destruction.
 */
#include "host/file_view.h"

#include <sys/mman.h>

namespace host {

std::unique_ptr<FileView> FileView::Map(const File& file, uint64_t offset, size_t length, bool writable) {
  if (length == 0 || offset % kAllocationGranularity != 0) return nullptr;
  const uint64_t size = file.Size();
  // Subtracting after the first test avoids offset + length, which could wrap around.
  if (offset > size || length > size - offset) return nullptr;
  const int protection = writable ? PROT_READ | PROT_WRITE : PROT_READ;
  void* view = ::mmap(nullptr, length, protection, MAP_SHARED, file.Descriptor(), static_cast<off_t>(offset));
  if (view == MAP_FAILED) return nullptr;
  return std::unique_ptr<FileView>(new FileView(static_cast<uint8_t*>(view), length));
}

FileView::~FileView() { ::munmap(data_, size_); }

}  // namespace host
