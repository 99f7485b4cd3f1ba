/*
 * Turns a program path into one for the file system, separators first, because the existence test
 * needs real "/" separators to find anything in a subfolder.
 */
#include "host/native_path.h"

#include <sys/stat.h>

#include "host/encoding.h"

namespace host {
std::string ExistingSpelling(const std::string& name) {
  if (IsAscii(name)) return name;
  struct stat info{};
  // Tests the path as a whole, so one spelling applies to all its components.
  if (::stat(name.c_str(), &info) == 0) return name;
  return Cp932ToUtf8(name);
}

std::string ForwardSlashes(std::string_view path) {
  std::string slashed(path);
  for (size_t i = 0; i < slashed.size(); ++i) {
    if (IsCp932LeadByte(static_cast<unsigned char>(slashed[i])) && i + 1 < slashed.size()) {
      ++i;
    } else if (slashed[i] == '\\') {
      slashed[i] = '/';
    }
  }
  return slashed;
}

std::string NativePath(std::string_view path) { return ExistingSpelling(ForwardSlashes(path)); }

}  // namespace host
