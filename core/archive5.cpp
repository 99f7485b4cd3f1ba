/*
 * Sets the entry layout, with the three fields at bytes 20, 24 and 28, and the decode message;
 * lookup is inherited.
 */
#include "core/archive5.h"

#include "core/exception_handle.h"

const ArchiveBase::EntryLayout& Archive5::Layout() const {
  static constexpr EntryLayout kLayout{32, 20, 20};
  return kLayout;
}

void Archive5::ThrowDecodeError(const char* reason) const {
  throw ExceptionHandle()
      .SetSource("archive", __LINE__)
      .Format(0, nullptr, "Archive5::ReadDecode: inflate error '%s'.", reason);
}
