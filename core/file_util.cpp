/*
 * Opens, reads and replaces whole files, with failure reported as null or false. The loaders store
 * the size only after the whole read has succeeded, so on failure the caller's variable keeps its
 * old value.
 */
#include "core/file_util.h"

#include <new>
#include <string>

bool FileExists(const char* name) { return host::File::OpenRead(name) != nullptr; }

std::unique_ptr<uint8_t[]> LoadFile(const char* name, size_t* size) {
  const std::unique_ptr<host::File> file = host::File::OpenRead(name);
  if (!file) return nullptr;
  const uint64_t length = file->Size();
  // Matters where size_t is narrower than the 64-bit file size: the cast below would cut the
  // length.
  if (length > SIZE_MAX) return nullptr;
  // An array of length 0 still gives a non-null pointer, which tells an empty file from a failure.
  std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[static_cast<size_t>(length)]);
  if (!buffer || !file->ReadExactAt(0, buffer.get(), static_cast<size_t>(length))) return nullptr;
  if (size != nullptr) *size = static_cast<size_t>(length);
  return buffer;
}

void* LoadFile(const char* name, void* buffer, size_t capacity, size_t* size) {
  const std::unique_ptr<host::File> file = host::File::OpenRead(name);
  if (!file || buffer == nullptr) return nullptr;
  const uint64_t length = file->Size();
  if (length > capacity || !file->ReadExactAt(0, buffer, static_cast<size_t>(length))) return nullptr;
  if (size != nullptr) *size = static_cast<size_t>(length);
  return buffer;
}

std::unique_ptr<host::File> OpenFileWrite(const char* name) { return host::File::OpenWrite(name); }

bool WriteFileReplacing(const char* name, const void* data, size_t size) {
  if (name == nullptr || *name == '\0') return false;
  const std::string temporary = std::string(name) + ".tmp";
  bool written = false;
  if (std::unique_ptr<host::File> file = host::File::OpenWrite(temporary.c_str())) {
    // Sync comes before the replacement, so that the name does not come to stand for bytes that
    // are not stored yet.
    written = file->Write(data, size) && file->Sync();
  }
  if (written && host::ReplaceFile(temporary.c_str(), name)) return true;
  host::RemoveFile(temporary.c_str());
  return false;
}
