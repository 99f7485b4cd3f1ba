#include "core/file_util.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

TEST(FileUtil, LoadsWholeFilesAndEmptyOnes) {
  TempDir dir;
  const std::string full = dir.Write("a.bin", std::string("a\0b", 3));
  size_t size = 99;
  const auto data = LoadFile(full.c_str(), &size);
  ASSERT_TRUE(data);
  EXPECT_EQ(size, 3u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data.get()), 3), std::string("a\0b", 3));

  const std::string empty = dir.Write("empty", "");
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

}  // namespace
