/*
 * Runs a table of paths through RebuildPath, which takes a path apart into drive, directory, name
 * and extension and joins them again, each part replaceable by an argument.
 */
#include "core/path.h"

#include <gtest/gtest.h>

namespace {

TEST(RebuildPath, TakesEachPartFromItsArgumentElseFromThePath) {
  // For each part, null takes it from the path and an empty string leaves it out: "save/a.b.dat"
  // with an empty name keeps save/ and .dat. The characters 表 and ソ end in byte 0x5C in Shift-JIS,
  // the value of a backslash, so a search for separators has to step over whole characters.
  struct Case {
    const char* path;
    const char* drive;
    const char* directory;
    const char* name;
    const char* extension;
    const char* expected;
    const char* what;
  } const cases[] = {
      {"C:\\dir\\file.txt", nullptr, nullptr, "", "", "C:\\dir\\", "drive and directory of a path"},
      {"C:\\dir\\file.txt", nullptr, nullptr, nullptr, "", "C:\\dir\\file", "drop the extension"},
      {"C:\\dir\\file.txt", nullptr, nullptr, nullptr, nullptr, "C:\\dir\\file.txt", "all from the path"},
      {"C:\\dir\\file.txt", "D", "other", nullptr, "bmp", "D:other\\file.bmp", "given parts get : \\ and ."},
      {"/usr/games/sorvind", nullptr, nullptr, "", "", "/usr/games/", "a Linux path"},
      {"save/a.b.dat", nullptr, nullptr, "", nullptr, "save/.dat", "the last dot starts the extension"},
      {"dir.x\\name", nullptr, nullptr, nullptr, "", "dir.x\\name", "a dot in the directory is no extension"},
      {"C:\\表\\ソ.txt", nullptr, nullptr, "", "", "C:\\表\\", "trail byte 0x5C is no separator"},
      {"C:\\a\\ソ", nullptr, nullptr, nullptr, "", "C:\\a\\ソ", "a name ending in 0x5C"},
      {"x", nullptr, "/tmp", nullptr, nullptr, "/tmp/x", "a directory with / gets /"},
      {"", nullptr, nullptr, nullptr, nullptr, "", "empty"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RebuildPath(c.path, c.drive, c.directory, c.name, c.extension), c.expected) << c.what;
}

}  // namespace
