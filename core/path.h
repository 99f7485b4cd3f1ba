#pragma once

#include <string>

// The parts of a path: drive ("C:"), directory (with its final separator), file name, extension (with its
// dot). "\" and "/" both separate; Shift-JIS trail bytes never do.
struct PathParts {
  std::string drive;
  std::string directory;
  std::string name;
  std::string extension;
};
PathParts SplitPath(const char* path);

// Splits a path into drive ("C:"), directory (with its final separator), file name and extension (with its
// dot), and joins them again, each part taken from its argument when that is not null, else from the path.
// "\" and "/" both separate; Shift-JIS trail bytes never do. A directory given without a final separator gets
// one ("/" when it holds a "/", else "\"); an extension given without its dot gets one.
std::string RebuildPath(const char* path, const char* drive, const char* directory, const char* name,
                        const char* extension);
