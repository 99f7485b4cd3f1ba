/*
 * Decodes entries by handing them to InflateEntry, and turns a failure reason, passed in as text,
 * into a thrown ExceptionHandle.
 */
#include "core/archive3.h"

#include "core/exception_handle.h"
#include "core/inflate_entry.h"

const char* Archive3::Decode(const uint8_t* in, size_t in_size, uint8_t* out, size_t out_size, uint64_t expected) {
  return InflateEntry(in, in_size, out, out_size, expected);
}

void Archive3::ThrowDecodeError(const char* reason) const {
  throw ExceptionHandle()
      .SetSource("archive", __LINE__)
      .Format(0, nullptr, "Archive3::ReadDecode: inflate error '%s'.", reason);
}
