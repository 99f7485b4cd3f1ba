/*
 * Makes and enters folders through the POSIX calls, turning away a null or empty path before it is
 * translated.
 */
#include "host/directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "host/native_path.h"

namespace host {

bool SetCurrentDirectory(const char* path) {
  if (path == nullptr || *path == '\0') return false;
  return ::chdir(NativePath(path).c_str()) == 0;
}

bool CreateDirectory(const char* path) {
  if (path == nullptr || *path == '\0') return false;
  const std::string native = NativePath(path);
  if (::mkdir(native.c_str(), 0755) == 0) return true;
  struct stat info{};
  // A plain file of that name also gives EEXIST, so the type decides.
  return errno == EEXIST && ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace host
