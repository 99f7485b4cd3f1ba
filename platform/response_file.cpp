/*
 * Serves a file byte by byte from a buffer refilled on demand, looking one byte ahead so that a CR
 * LF pair is recognised even when it straddles two reads.
 */
#include "platform/response_file.h"

#include <cstring>

std::unique_ptr<ResponseFile> ResponseFile::Open(const char* name) {
  std::unique_ptr<host::File> file = host::File::OpenRead(name);
  if (file == nullptr) return nullptr;
  return std::unique_ptr<ResponseFile>(new ResponseFile(std::move(file)));
}

// Keeps the unread bytes and appends what follows them in the file; false when nothing more came.
bool ResponseFile::Fill() {
  // At most one byte: Fill runs once at_ + at reaches size_, and at is 0 or 1, so there is room to
  // read more.
  const size_t kept = size_ - at_;
  std::memmove(buffer_, buffer_ + at_, kept);
  offset_ += at_;
  at_ = 0;
  size_ = kept;
  const int64_t got = file_->ReadAt(offset_ + kept, buffer_ + kept, sizeof buffer_ - kept);
  if (got <= 0) return false;
  size_ += static_cast<size_t>(got);
  return true;
}

int ResponseFile::RawAt(size_t at) {
  while (at_ + at >= size_)
    if (!Fill()) return kEnd;
  return buffer_[at_ + at];
}

int ResponseFile::Peek() {
  const int c = RawAt(0);
  if (c == '\r' && RawAt(1) == '\n') return '\n';
  return c;
}

void ResponseFile::Advance() {
  if (RawAt(0) == kEnd) return;
  if (RawAt(0) == '\r' && RawAt(1) == '\n') ++at_;
  ++at_;
}
