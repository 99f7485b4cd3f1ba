/*
 * Lets programs on one display see each other's window classes through shared locks on files. Hold
 * takes the lock with a class's first window and Release drops it with the last by closing the
 * descriptor; the system does the same when a program ends. HeldElsewhere tries for an exclusive
 * lock, which fails while another program has a shared one.
 */
#include "host/gtk/class_lock.h"

#include <fcntl.h>
#include <gtk/gtk.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace host {
namespace gtk {
namespace {

std::string LockPath(const std::string& class_name) {
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  std::string path = runtime != nullptr && *runtime != '\0' ? runtime : "/tmp";
  GdkDisplay* display = gdk_display_get_default();
  std::string key = class_name + "@" + (display != nullptr ? gdk_display_get_name(display) : "");
  path += "/sorvind-window-class-";
  // Hex keeps slashes out of the file name: "a/b" becomes 612f62.
  for (const unsigned char c : key) {
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", c);
    path += hex;
  }
  return path + ".lock";
}

int OpenLock(const std::string& class_name) {
  return ::open(LockPath(class_name).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
}

}  // namespace

ClassLocks::~ClassLocks() {
  for (auto& entry : held_)
    if (entry.second.fd >= 0) ::close(entry.second.fd);
}

void ClassLocks::Hold(const std::string& class_name) {
  Held& held = held_[class_name];
  if (held.windows++ > 0) return;
  held.fd = OpenLock(class_name);
  if (held.fd >= 0) ::flock(held.fd, LOCK_SH);  // a program that looks holds it only for a moment
}

void ClassLocks::Release(const std::string& class_name) {
  const auto it = held_.find(class_name);
  if (it == held_.end() || --it->second.windows > 0) return;
  if (it->second.fd >= 0) ::close(it->second.fd);
  held_.erase(it);
}

bool ClassLocks::HeldElsewhere(const std::string& class_name) const {
  // Our own shared lock, held through another descriptor, would make the attempt below fail.
  if (held_.count(class_name) != 0) return false;
  const int fd = OpenLock(class_name);
  if (fd < 0) return false;
  const bool free = ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  ::close(fd);
  return !free;
}

}  // namespace gtk
}  // namespace host
