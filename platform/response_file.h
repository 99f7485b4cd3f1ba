#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "host/file.h"

// A response file read as text, a byte at a time: CR LF reads as one LF, as files written on Windows end
// their lines.
class ResponseFile {
 public:
  static constexpr int kEnd = -1;

  // Null when the file does not open.
  static std::unique_ptr<ResponseFile> Open(const char* name);

  // The next byte (0..255) without taking it, or kEnd.
  int Peek();
  void Advance();

 private:
  explicit ResponseFile(std::unique_ptr<host::File> file) : file_(std::move(file)) {}
  bool Fill();
  int RawAt(size_t at);

  std::unique_ptr<host::File> file_;
  uint64_t offset_ = 0;  // of buffer_[0] in the file
  unsigned char buffer_[4096] = {};
  size_t size_ = 0;
  size_t at_ = 0;
};
