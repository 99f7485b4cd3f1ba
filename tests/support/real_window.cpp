#include "tests/support/real_window.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

ShellCommand::ShellCommand(const std::string& line)
    : thread_([this, line] {
        status_ = std::system(("timeout 20 " + line).c_str());
        done_ = true;
      }) {}

ShellCommand::~ShellCommand() { thread_.join(); }

bool ReadPpm(const std::string& path, Screenshot* image) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = 0;
  const auto number = [&]() {
    for (;;) {
      while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
      if (at < bytes.size() && bytes[at] == '#') {
        while (at < bytes.size() && bytes[at] != '\n') ++at;
        continue;
      }
      break;
    }
    int value = 0;
    while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at]))) value = value * 10 + (bytes[at++] - '0');
    return value;
  };
  if (bytes.compare(0, 2, "P6") != 0) return false;
  at = 2;
  image->width = number();
  image->height = number();
  if (number() != 255) return false;
  ++at;  // the one blank after the header
  const size_t size = static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 3;
  if (bytes.size() < at + size) return false;
  image->rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
  return true;
}
