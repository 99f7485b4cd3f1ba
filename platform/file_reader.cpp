/*
 * Reads a disk file by positioned reads at an offset kept here, so a seek only changes that number
 * and the file is not touched until the next Read.
 */
#include "platform/file_reader.h"

#include "platform/reader_position.h"

int FileReader::Open(const char* name) {
  Close();
  file_ = host::File::OpenRead(name);
  if (!file_) return 0;
  size_ = file_->Size();
  return 1;
}

int FileReader::Close() {
  file_.reset();
  size_ = 0;
  position_ = 0;
  return 1;
}

uint32_t FileReader::Read(void* buffer, uint32_t count) {
  if (!file_) return 0;
  const int64_t got = file_->ReadAt(static_cast<uint64_t>(position_), buffer, count);
  if (got <= 0) return 0;
  position_ += got;
  return static_cast<uint32_t>(got);
}

uint32_t FileReader::Seek(int32_t offset, int origin) {
  // SeekTarget does not cap at size_, so a position past the end is kept.
  position_ = SeekTarget(position_, size_, offset, origin);
  return static_cast<uint32_t>(position_);
}

FileReader* CreateFileReader() { return new FileReader; }
