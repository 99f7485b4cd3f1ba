#pragma once

#include <memory>

#include "host/file.h"
#include "platform/reader.h"

// A reader over a file on disk.
class FileReader : public Counted<Reader> {
 public:
  int Open(const char* name) override;
  int Close() override;
  uint32_t Read(void* buffer, uint32_t count) override;
  uint32_t Seek(int32_t offset, int origin) override;
  uint32_t Tell() override { return static_cast<uint32_t>(position_); }
  uint64_t GetSize() override { return size_; }

 private:
  std::unique_ptr<host::File> file_;
  uint64_t size_ = 0;
  int64_t position_ = 0;
};

// A new, closed FileReader (count 1).
FileReader* CreateFileReader();
