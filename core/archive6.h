#pragma once

#include <memory>

#include "core/archive4.h"

// Format 6: format 4 with 16-byte entries whose names, of any length, live in a name block after the index;
// bit 31 of an entry's name offset marks a folder.
class Archive6 : public Archive4 {
 public:
  void Close() override;

 protected:
  const EntryLayout& Layout() const override;
  bool LoadIndex(const host::File& file, uint8_t flags, uint32_t count) override;
  bool IsDirectory(uint32_t entry) const override;
  bool NameIs(uint32_t entry, std::string_view component, bool folder_step) const override;
  [[noreturn]] void ThrowDecodeError(const char* reason) const override;

 private:
  std::unique_ptr<uint8_t[]> names_;
  uint32_t names_size_ = 0;
};
