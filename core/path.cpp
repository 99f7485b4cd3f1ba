/*
 * Splits a path into four parts in one left-to-right scan and joins them again with replacements.
 * RebuildPath starts from the parts SplitPath finds and lets each non-null argument override one
 * of them, so an empty string removes a part while null keeps it. SplitPath and EndsWithSeparator
 * step by whole Shift-JIS characters, because a trail byte can equal "\".
 */
#include "core/path.h"

#include <cstring>

#include "core/sjis.h"

PathParts SplitPath(const char* path) {
  PathParts parts;
  const size_t length = std::strlen(path);
  size_t at = 0;
  if (length >= 2 && path[1] == ':' && !IsSjisLeadByte(static_cast<unsigned char>(path[0]))) {
    parts.drive.assign(path, 2);
    at = 2;
  }
  // One pass over whole characters: the last separator ends the directory, the last dot after it starts the
  // extension.
  size_t directory_end = at;
  size_t last_dot = std::string::npos;
  for (size_t i = at; i < length; i += SjisCharSize(path, i, length)) {
    if (SjisCharSize(path, i, length) == 2) continue;
    if (path[i] == '\\' || path[i] == '/') {
      directory_end = i + 1;
      // A dot in a directory name must not start the extension: "\a.b\c" gives directory "\a.b\",
      // name "c" and no extension.
      last_dot = std::string::npos;
    } else if (path[i] == '.') {
      last_dot = i;
    }
  }
  parts.directory.assign(path + at, directory_end - at);
  const size_t name_end = last_dot != std::string::npos ? last_dot : length;
  parts.name.assign(path + directory_end, name_end - directory_end);
  parts.extension.assign(path + name_end, length - name_end);
  return parts;
}

namespace {

bool EndsWithSeparator(const std::string& directory) {
  size_t last = std::string::npos;
  for (size_t i = 0; i < directory.size(); i += SjisCharSize(directory.data(), i, directory.size())) last = i;
  // last is where the final character starts; if that character has two bytes, last + 1 falls
  // short of the size and its trail byte is not tested.
  return last != std::string::npos && last + 1 == directory.size() &&
         (directory[last] == '\\' || directory[last] == '/');
}

}  // namespace

std::string RebuildPath(const char* path, const char* drive, const char* directory, const char* name,
                        const char* extension) {
  const PathParts parts = SplitPath(path != nullptr ? path : "");
  std::string out;

  const std::string use_drive = drive != nullptr ? drive : parts.drive;
  if (!use_drive.empty()) {
    // Only the first byte counts, so "D" and "D:" both give "D:".
    out += use_drive[0];
    out += ':';
  }

  const std::string use_directory = directory != nullptr ? directory : parts.directory;
  if (!use_directory.empty()) {
    out += use_directory;
    if (!EndsWithSeparator(use_directory)) out += use_directory.find('/') != std::string::npos ? '/' : '\\';
  }

  out += name != nullptr ? name : parts.name;

  const std::string use_extension = extension != nullptr ? extension : parts.extension;
  if (!use_extension.empty()) {
    if (use_extension[0] != '.') out += '.';
    out += use_extension;
  }
  return out;
}
