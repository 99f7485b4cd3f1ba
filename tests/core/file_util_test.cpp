/*
 * Tests whole-file loading, existence checks, plain writing and replacing a file through a
 * temporary one. Each test works in its own TempDir, where Write and MakeDir create entries and
 * File only builds a path. Results are read back with LoadFile, so the writing tests also depend
 * on loading.
 */
#include "core/file_util.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/temp_dir.h"

namespace {

TEST(FileUtil, LoadsWholeFilesAndEmptyOnes) {
  TempDir dir;
  // The explicit length keeps the zero byte and what follows it; a string built from the bare
  // literal would end after "a".
  const std::string full = dir.Write("a.bin", std::string("a\0b", 3));
  size_t size = 99;
  const auto data = LoadFile(full.c_str(), &size);
  ASSERT_TRUE(data);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.get()), 3), std::string("a\0b", 3));

  const std::string empty = dir.Write("empty", "");
  // Starting from 99 shows that the size is really written. An empty file loads as a non-null
  // pointer with size 0, which sets it apart from a failed load.
  size = 99;
  EXPECT_TRUE(LoadFile(empty.c_str(), &size));
  EXPECT_EQ(size, 0u);
  EXPECT_TRUE(FileExists(empty.c_str()));
}

TEST(FileUtil, CallersBufferMustHoldTheWholeFile) {
  TempDir dir;
  const std::string full = dir.Write("five", "12345");
  char buffer[5];
  size_t size = 0;
  // Five bytes fit a five-byte buffer, so no room is needed for a terminator. With a capacity of 4
  // the call fails rather than loading a part.
  EXPECT_EQ(LoadFile(full.c_str(), buffer, 5, &size), buffer);
  EXPECT_EQ(size, 5u);
  EXPECT_EQ(LoadFile(full.c_str(), buffer, 4, &size), nullptr);
}

TEST(FileUtil, DirectoriesAndMissingFilesAreNotFiles) {
  TempDir dir;
  dir.MakeDir("sub");
  for (const std::string& name : {dir.File("sub"), dir.File("missing"), dir.Path()}) {
    EXPECT_FALSE(FileExists(name.c_str())) << name;
    EXPECT_FALSE(LoadFile(name.c_str(), nullptr)) << name;
  }
}

TEST(FileUtil, OpenFileWriteCreatesAndTruncates) {
  TempDir dir;
  const std::string full = dir.Write("w", "longer old text");
  {
    auto file = OpenFileWrite(full.c_str());
    ASSERT_TRUE(file);
    ASSERT_TRUE(file->Write("hi", 2));
  }
  size_t size = 0;
  EXPECT_TRUE(LoadFile(full.c_str(), &size));
  EXPECT_EQ(size, 2u);
}

std::string Contents(const std::string& name) {
  size_t size = 0;
  const auto data = LoadFile(name.c_str(), &size);
  return data ? std::string(reinterpret_cast<const char*>(data.get()), size) : std::string("<none>");
}

TEST(FileUtil, WriteFileReplacingPutsTheWholeNewFileInPlace) {
  TempDir dir;
  const std::string fresh = dir.File("fresh.dat");
  EXPECT_TRUE(WriteFileReplacing(fresh.c_str(), "new", 3));
  EXPECT_EQ(Contents(fresh), "new");

  const std::string old = dir.Write("old.dat", "a longer old file");
  // The temporary file is the target name plus ".tmp". A stale one must neither stop the write nor
  // remain afterwards.
  dir.Write("old.dat.tmp", "left over from a crash");
  EXPECT_TRUE(WriteFileReplacing(old.c_str(), "ab", 2));
  EXPECT_EQ(Contents(old), "ab");
  EXPECT_FALSE(std::filesystem::exists(old + ".tmp"));
}

TEST(FileUtil, WriteFileReplacingThatFailsLeavesTheOldFileAndNoLeftovers) {
  TempDir dir;
  // The temporary file cannot be made: the old file stays as it was.
  const std::string blocked = dir.Write("blocked.dat", "keep me");
  // A folder with the temporary file's name makes creating that file fail before the target is
  // touched.
  dir.MakeDir("blocked.dat.tmp");
  EXPECT_FALSE(WriteFileReplacing(blocked.c_str(), "lost", 4));
  EXPECT_EQ(Contents(blocked), "keep me");

  // The new file is whole but cannot take the place of a folder: the temporary file goes away.
  const std::string folder = dir.MakeDir("folder.dat");
  EXPECT_FALSE(WriteFileReplacing(folder.c_str(), "x", 1));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_FALSE(std::filesystem::exists(folder + ".tmp"));

  // Missing parent folders are not created; the call just fails.
  EXPECT_FALSE(WriteFileReplacing(dir.File("no/such/folder/x.dat").c_str(), "x", 1));
}

}  // namespace
