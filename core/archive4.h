#pragma once

#include <string_view>

#include "core/archive3.h"

// Format 4: a folder tree in the index (entry 0 is the root), names of 12 characters, found by path. The
// index is its own, allocated when opened and freed when closed.
class Archive4 : public Archive3 {
 public:
  void SetIndexBuffer(std::unique_ptr<uint8_t[]>, size_t) override {}
  void Close() override;
  int32_t FindEntry(const uint8_t* index, uint32_t count, const char* name) override;

 protected:
  bool LoadIndex(const host::File& file, uint8_t flags, uint32_t count) override;
  // Reads count × entry size bytes of index at offset into a new index.
  bool ReadIndex(const host::File& file, uint64_t offset, uint32_t count);

  virtual bool IsDirectory(uint32_t entry) const;
  // Whether the entry's name is the component; a folder step compares folder names, the last step file names.
  virtual bool NameIs(uint32_t entry, std::string_view component, bool folder_step) const;
};
