/*
 * Moves whole files between disk and a string, in binary mode so that no line ending is
 * translated.
 */
#include "tools/sample_data/bytes.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open ends up here too, since the write then does nothing.
  if (!out) throw std::runtime_error("cannot write " + path);
}
