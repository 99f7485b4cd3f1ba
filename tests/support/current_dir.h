#pragma once

#include <filesystem>
#include <string>

// Makes a folder the current one for the scope, for code that reads and writes files in the current folder.
class CurrentDir {
 public:
  explicit CurrentDir(const std::string& path) : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~CurrentDir() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
  }
  CurrentDir(const CurrentDir&) = delete;
  CurrentDir& operator=(const CurrentDir&) = delete;

 private:
  std::filesystem::path previous_;
};
