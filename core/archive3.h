#pragma once

#include "core/archive_base.h"

// Format 3: the flat 12-character index of ArchiveBase, read into the buffer CreateArchive hands over, with
// entries coded as zlib streams.
class Archive3 : public ArchiveBase {
 protected:
  const char* Decode(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size, uint64_t expected) override;
  [[noreturn]] void ThrowDecodeError(const char* reason) const override;
};
