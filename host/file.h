#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

// Files of the host. Names are Shift-JIS as the program spells them; a name that does not exist in that
// spelling is tried in its UTF-8 spelling. Only regular files open for reading.
namespace host {

class File {
 public:
  // Null when the name does not name a regular file that can be read.
  static std::unique_ptr<File> OpenRead(const char* name);
  // Creates or truncates; null on failure. Others may read it meanwhile.
  static std::unique_ptr<File> OpenWrite(const char* name);
  // Opens for reading and writing, creating the file when it does not exist; with truncate it starts empty.
  static std::unique_ptr<File> OpenReadWrite(const char* name, bool truncate);

  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;

  uint64_t Size() const;
  // Reads up to size bytes at offset; answers the bytes read (fewer only at the end of the file), or -1.
  int64_t ReadAt(uint64_t offset, void* buffer, size_t size) const;
  // Reads exactly size bytes at offset.
  bool ReadExactAt(uint64_t offset, void* buffer, size_t size) const;
  // Appends at the current position; true only when every byte is written.
  bool Write(const void* data, size_t size);
  // Writes at offset without moving the current position; true only when every byte is written.
  bool WriteAt(uint64_t offset, const void* data, size_t size);
  // Cuts or extends (with zero bytes) the file to size bytes.
  bool SetSize(uint64_t size);
  // Returns once everything written so far is on the disk; false when the system cannot say so.
  bool Sync();
  // A second handle on the same open file, closed on its own; null when the system refuses one. Reads at
  // explicit offsets on either handle never disturb the other.
  std::unique_ptr<File> Duplicate() const;

  int Descriptor() const { return fd_; }

 private:
  explicit File(int fd) : fd_(fd) {}

  int fd_;
};

// True when the name (as File::OpenRead resolves it) is a regular file.
bool IsRegularFile(const char* name);

// Deletes the file (resolved as File::OpenRead does); false when it cannot.
bool RemoveFile(const char* name);

// Puts the file from in the place of to in one step (names resolved as File::OpenWrite does): whoever opens
// to sees either its old contents or all of from's, never a mix. False, and nothing moved, when it cannot.
bool ReplaceFile(const char* from, const char* to);

}  // namespace host
