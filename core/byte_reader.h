#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "host/file.h"

// The bytes of an open file from an offset on, one at a time through a small buffer: for the lists of the
// game's files that run to a terminator rather than a stored size.
class ByteReader {
 public:
  ByteReader(const host::File& file, uint64_t offset) : file_(file), offset_(offset) {}
  ByteReader(const ByteReader&) = delete;
  ByteReader& operator=(const ByteReader&) = delete;

  // The next byte, or -1 at the end of the file or when it cannot be read.
  int Next() {
    if (at_ == filled_) {
      const int64_t got = file_.ReadAt(offset_, buffer_, sizeof buffer_);
      if (got <= 0) return -1;
      offset_ += static_cast<uint64_t>(got);
      filled_ = static_cast<size_t>(got);
      at_ = 0;
    }
    return buffer_[at_++];
  }

  // The bytes up to the next NUL, which is consumed: out keeps the first limit of them. kEnd when the file
  // ended first (out then holds what came before the end).
  enum class StringRead { kWhole, kTooLong, kEnd };
  StringRead ReadString(std::string& out, size_t limit) {
    out.clear();
    bool too_long = false;
    for (int c = Next(); c >= 0; c = Next()) {
      if (c == 0) return too_long ? StringRead::kTooLong : StringRead::kWhole;
      if (out.size() < limit)
        out.push_back(static_cast<char>(c));
      else
        too_long = true;
    }
    return StringRead::kEnd;
  }

 private:
  const host::File& file_;
  uint64_t offset_ = 0;
  uint8_t buffer_[4096] = {};
  size_t filled_ = 0;
  size_t at_ = 0;
};
