#include "host/file.h"

#include <gtest/gtest.h>

#include "tests/support/temp_dir.h"

namespace {

TEST(HostFile, ReadsAtOffsetsAndStopsAtTheEnd) {
  TempDir dir;
  const std::string path = dir.Write("data.bin", "0123456789");
  const auto file = host::File::OpenRead(path.c_str());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Size(), 10u);
  char buffer[8] = {};
  EXPECT_EQ(file->ReadAt(6, buffer, sizeof buffer), 4);
  EXPECT_EQ(std::string(buffer, 4), "6789");
  EXPECT_FALSE(file->ReadExactAt(6, buffer, 5));
  EXPECT_TRUE(file->ReadExactAt(2, buffer, 3));
  EXPECT_EQ(std::string(buffer, 3), "234");
  EXPECT_EQ(file->ReadAt(100, buffer, 4), 0);
}

TEST(HostFile, OnlyRegularFilesOpenForReading) {
  TempDir dir;
  dir.MakeDir("folder");
  EXPECT_FALSE(host::File::OpenRead(dir.File("folder").c_str()));
  EXPECT_FALSE(host::IsRegularFile(dir.File("folder").c_str()));
  EXPECT_FALSE(host::File::OpenRead(dir.File("absent").c_str()));
  EXPECT_FALSE(host::File::OpenRead(""));
}

TEST(HostFile, FindsAShiftJisNameInEitherSpelling) {
  TempDir dir;
  dir.Write(u8"表示.txt", "utf8 on disk");
  dir.Write("ソフト.txt", "cp932 on disk");  // this literal is Shift-JIS
  const std::string utf8_named = dir.File("表示.txt");
  const std::string cp932_named = dir.File("ソフト.txt");
  EXPECT_TRUE(host::IsRegularFile(utf8_named.c_str()));
  EXPECT_TRUE(host::IsRegularFile(cp932_named.c_str()));
  const auto file = host::File::OpenRead(utf8_named.c_str());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Size(), 12u);
}

TEST(HostFile, WritesWholeAndTruncates) {
  TempDir dir;
  const std::string path = dir.Write("out.bin", "old contents that are long");
  {
    const auto file = host::File::OpenWrite(path.c_str());
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->Write("new", 3));
  }
  const auto file = host::File::OpenRead(path.c_str());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Size(), 3u);
  EXPECT_FALSE(host::File::OpenWrite(dir.File("no/such/folder/x").c_str()));
}

}  // namespace
