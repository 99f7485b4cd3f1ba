#pragma once

#include <map>
#include <string>

// Which window classes have windows in other programs on the same display: each program holds a lock on a
// file named after the class and the display while it has windows of the class.
namespace host {
namespace gtk {

class ClassLocks {
 public:
  ClassLocks() = default;
  ~ClassLocks();
  ClassLocks(const ClassLocks&) = delete;
  ClassLocks& operator=(const ClassLocks&) = delete;

  // A window of the class was made, or destroyed.
  void Hold(const std::string& class_name);
  void Release(const std::string& class_name);
  // Another program holds the class (never true for a class this program holds).
  bool HeldElsewhere(const std::string& class_name) const;

 private:
  struct Held {
    int fd = -1;
    int windows = 0;
  };
  std::map<std::string, Held> held_;
};

}  // namespace gtk
}  // namespace host
