// mkpack: writes a pack archive from a folder of files.
//   mkpack [--format 3|4|5|6] [--scramble] [--compress] OUTPUT FOLDER
// Names in the pack are the files' paths below FOLDER, in Shift-JIS (converted from the UTF-8 names on disk).
// --compress stores each file as a zlib stream when that is smaller.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "host/encoding.h"
#include "tools/pack_writer.h"

namespace {

// Status 2 means a wrong command line; failures during the work end with 1.
int Usage() {
  std::fprintf(stderr, "usage: mkpack [--format 3|4|5|6] [--scramble] [--compress] OUTPUT FOLDER\n");
  return 2;
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  // An empty file gives an empty string: inserting nothing fails the output stream, not the input
  // stream tested here.
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return bytes.str();
}

}  // namespace

int main(int argc, char** argv) {
  PackOptions options;
  bool compress = false;
  std::vector<std::string> positional;
  for (int i = 1; i < argc; ++i) {
    // A --format without a value falls through to the branch for unknown options and prints the
    // usage. A value that is not a number becomes 0 and is refused by the range check after the
    // loop.
    if (std::strcmp(argv[i], "--format") == 0 && i + 1 < argc) {
      options.format = std::atoi(argv[++i]);
    } else if (std::strcmp(argv[i], "--scramble") == 0) {
      options.scramble = true;
    } else if (std::strcmp(argv[i], "--compress") == 0) {
      compress = true;
    } else if (argv[i][0] == '-') {
      return Usage();
    } else {
      positional.push_back(argv[i]);
    }
  }
  if (positional.size() != 2 || options.format < 3 || options.format > 6) return Usage();

  try {
    const std::filesystem::path folder = positional[1];
    std::vector<std::filesystem::path> paths;
    for (const auto& item : std::filesystem::recursive_directory_iterator(folder)) {
      if (item.is_regular_file()) paths.push_back(item.path());
    }
    // Directory iteration has no fixed order; sorting gives the same file order for the same tree.
    std::sort(paths.begin(), paths.end());
    std::vector<PackFile> files;
    for (const auto& path : paths) {
      const std::string relative = std::filesystem::relative(path, folder).generic_string();
      if (options.format == 3 && relative.find('/') != std::string::npos) {
        throw std::runtime_error("format 3 holds no folders: " + relative);
      }
      PackFile file;
      file.name = host::Utf8ToCp932(relative);
      file.data = ReadAll(path);
      // The trial compression only decides the flag, and the data handed to WritePack stays
      // uncompressed. An empty file is never flagged, since a zlib stream has bytes of its own.
      file.compress = compress && ZlibCompress(file.data).size() < file.data.size();
      files.push_back(std::move(file));
    }
    const std::string pack = WritePack(files, options);
    // The output is opened only after the files are read and the pack is built, so an error before
    // this point leaves an existing pack as it was.
    std::ofstream out(positional[0], std::ios::binary | std::ios::trunc);
    out.write(pack.data(), static_cast<std::streamsize>(pack.size()));
    if (!out) throw std::runtime_error("cannot write " + positional[0]);
  } catch (const std::exception& error) {
    // A missing folder arrives here too, as the exception of the directory iterator.
    std::fprintf(stderr, "mkpack: %s\n", error.what());
    return 1;
  }
  return 0;
}
