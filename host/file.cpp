/*
 * Opens, reads, writes, replaces and deletes files through POSIX descriptors. Each name is first
 * resolved by ExistingSpelling, and a successful open hands the descriptor to a File, which closes
 * it when destroyed. Reads and WriteAt carry their own offset, while Write uses the position kept
 * with the open file. The transfer loops repeat until the whole size is done, since the system may
 * move fewer bytes than asked.
 */
#include "host/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdint>
#include <string>

#include "host/native_path.h"

namespace host {
namespace {

bool IsRegularPath(const std::string& path) {
  struct stat info{};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

int OpenRegular(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat info{};
  // The check is made on the open descriptor, so it concerns the very file that will be read, even
  // if the name is given to another meanwhile. No File owns the descriptor yet, so it has to be
  // closed here.
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return -1;
  }
  return fd;
}

}  // namespace

std::unique_ptr<File> File::OpenRead(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  const int fd = OpenRegular(ExistingSpelling(name));
  if (fd < 0) return nullptr;
  return std::unique_ptr<File>(new File(fd));
}

std::unique_ptr<File> File::OpenWrite(const char* name) {
  if (name == nullptr || *name == '\0') return nullptr;
  // The old contents are gone as soon as this succeeds, even if nothing is written afterwards.
  const int fd = ::open(ExistingSpelling(name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return nullptr;
  return std::unique_ptr<File>(new File(fd));
}

std::unique_ptr<File> File::OpenReadWrite(const char* name, bool truncate) {
  if (name == nullptr || *name == '\0') return nullptr;
  const int flags = O_RDWR | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : 0);
  const int fd = ::open(ExistingSpelling(name).c_str(), flags, 0644);
  if (fd < 0) return nullptr;
  return std::unique_ptr<File>(new File(fd));
}

File::~File() { ::close(fd_); }

uint64_t File::Size() const {
  struct stat info{};
  // A failed query gives 0, the same answer as an empty file.
  if (::fstat(fd_, &info) != 0) return 0;
  return static_cast<uint64_t>(info.st_size);
}

int64_t File::ReadAt(uint64_t offset, void* buffer, size_t size) const {
  auto* out = static_cast<unsigned char*>(buffer);
  size_t done = 0;
  while (done < size) {
    const ssize_t got = ::pread(fd_, out + done, size - done, static_cast<off_t>(offset + done));
    if (got < 0) {
      // A signal came before any byte was moved, so the same request is made again.
      if (errno == EINTR) continue;
      return -1;
    }
    // The end of the file: reading 20 bytes at offset 90 of a 100-byte file answers 10.
    if (got == 0) break;
    done += static_cast<size_t>(got);
  }
  return static_cast<int64_t>(done);
}

bool File::ReadExactAt(uint64_t offset, void* buffer, size_t size) const {
  // Both a short read and -1 differ from size and give false; the buffer may then be partly
  // filled.
  return ReadAt(offset, buffer, size) == static_cast<int64_t>(size);
}

bool File::Write(const void* data, size_t size) {
  const auto* in = static_cast<const unsigned char*>(data);
  size_t done = 0;
  while (done < size) {
    // Each call moves the position by the bytes it wrote, so the next one carries on without an
    // offset.
    const ssize_t put = ::write(fd_, in + done, size - done);
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(put);
  }
  return true;
}

bool File::WriteAt(uint64_t offset, const void* data, size_t size) {
  const auto* in = static_cast<const unsigned char*>(data);
  size_t done = 0;
  while (done < size) {
    const ssize_t put = ::pwrite(fd_, in + done, size - done, static_cast<off_t>(offset + done));
    if (put < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    // No progress counts as failure, as the loop could otherwise repeat forever.
    if (put == 0) return false;
    done += static_cast<size_t>(put);
  }
  return true;
}

bool File::SetSize(uint64_t size) {
  // File offsets are signed, and a larger value would turn negative in the cast.
  if (size > static_cast<uint64_t>(INT64_MAX)) return false;
  return ::ftruncate(fd_, static_cast<off_t>(size)) == 0;
}

bool File::Sync() {
  while (::fsync(fd_) != 0)
    if (errno != EINTR) return false;
  return true;
}

std::unique_ptr<File> File::Duplicate() const {
  // The new descriptor shares the file position with the old one, so Write on either handle moves
  // it for both.
  const int fd = ::fcntl(fd_, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) return nullptr;
  return std::unique_ptr<File>(new File(fd));
}

bool RemoveFile(const char* name) {
  if (name == nullptr || *name == '\0') return false;
  return ::unlink(ExistingSpelling(name).c_str()) == 0;
}

bool ReplaceFile(const char* from, const char* to) {
  if (from == nullptr || *from == '\0' || to == nullptr || *to == '\0') return false;
  // Rename works only within one file system; between two it fails and both files stay.
  return ::rename(ExistingSpelling(from).c_str(), ExistingSpelling(to).c_str()) == 0;
}

bool IsRegularFile(const char* name) {
  if (name == nullptr || *name == '\0') return false;
  return IsRegularPath(ExistingSpelling(name));
}

}  // namespace host
