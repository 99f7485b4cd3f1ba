/*
 * Checks file access against real files in a temporary folder: reads and writes at offsets,
 * resizing, duplicated handles, removal and mapped views. Opening gives an empty result on
 * failure, so each test asserts the handle before using it. Names may be spelled in Shift-JIS
 * while the disk holds them in UTF-8, and the lookup has to bridge the two.
 */
#include "host/file.h"
#include "host/file_view.h"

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
  // Asks for 8 bytes at offset 6 of 10 and gets the 4 that remain. ReadExactAt treats such a short
  // read as failure, and a read wholly past the end gives 0, not an error.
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
  // The name passed is Shift-JIS but the one on disk is UTF-8. The size of 12 is the length of
  // "utf8 on disk"; the other file holds 13 bytes, so a mix-up would show.
  const auto file = host::File::OpenRead(utf8_named.c_str());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Size(), 12u);
}

TEST(HostFile, WritesWholeAndTruncates) {
  TempDir dir;
  const std::string path = dir.Write("out.bin", "old contents that are long");
  {
    // The inner block closes the writer before the file is opened again to be measured. Without
    // truncation the size would stay at the 26 bytes of the old text.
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

namespace {

TEST(HostFile, ReadWriteHandlesWriteAtOffsetsResizeAndDuplicate) {
  TempDir dir;
  const std::string path = dir.File("rw.bin");
  // The file does not exist yet: opening for reading and writing creates it even without
  // truncation.
  auto file = host::File::OpenReadWrite(path.c_str(), false);
  ASSERT_TRUE(file);
  EXPECT_TRUE(file->WriteAt(4, "tail", 4));
  EXPECT_EQ(file->Size(), 8u);
  EXPECT_TRUE(file->SetSize(3));
  // Growing again must not bring back old bytes. Offsets 4 and 5 held "ta" before the cut to 3,
  // and the gap before offset 4 was never written, so all six bytes read as zero.
  EXPECT_TRUE(file->SetSize(6));
  char bytes[6];
  ASSERT_TRUE(file->ReadExactAt(0, bytes, 6));
  EXPECT_EQ(std::string(bytes, 6), std::string("\0\0\0\0\0\0", 6));

  // A duplicate outlives the original and reads the same file.
  EXPECT_TRUE(file->WriteAt(0, "abcdef", 6));
  const auto copy = file->Duplicate();
  ASSERT_TRUE(copy);
  file.reset();
  ASSERT_TRUE(copy->ReadExactAt(2, bytes, 3));
  EXPECT_EQ(std::string(bytes, 3), "cde");

  // Reopened without truncation it keeps its bytes; with truncation it starts empty.
  EXPECT_EQ(host::File::OpenReadWrite(path.c_str(), false)->Size(), 6u);
  EXPECT_EQ(host::File::OpenReadWrite(path.c_str(), true)->Size(), 0u);
  EXPECT_TRUE(host::RemoveFile(path.c_str()));
  EXPECT_FALSE(host::IsRegularFile(path.c_str()));
  EXPECT_FALSE(host::RemoveFile(path.c_str()));
}

TEST(HostFileView, MapsOnlyBytesTheFileHolds) {
  TempDir dir;
  const std::string path = dir.Write("view.bin", std::string(70000, 'v') + "end");
  const auto file = host::File::OpenRead(path.c_str());
  ASSERT_TRUE(file);
  // The offset has to be a multiple of 65536, and the length, 4467 here, runs exactly to the last
  // byte of the 70003.
  const auto view = host::FileView::Map(*file, 65536, 70003 - 65536, false);
  ASSERT_TRUE(view);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(view->Data()) + view->Size() - 3, 3), "end");
  EXPECT_FALSE(host::FileView::Map(*file, 65536, 70004 - 65536, false));  // one byte past the end
  EXPECT_FALSE(host::FileView::Map(*file, 0, 0, false));
  EXPECT_FALSE(host::FileView::Map(*file, 100, 10, false));  // not at the granularity
  // A well-aligned offset (2 x 65536), but it lies beyond the end of the file.
  EXPECT_FALSE(host::FileView::Map(*file, 131072, 1, false));
}

}  // namespace
