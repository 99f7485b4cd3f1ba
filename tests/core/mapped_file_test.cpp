/*
 * Maps parts of temporary files and checks the view arithmetic, the refusals and the growth of
 * writable files. A MappedFile is opened first, with 0 for reading or 1 for writing, and then
 * mapped; the same object can be mapped or opened again.
 */
#include "core/mapped_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/temp_dir.h"

namespace {

std::string Pattern(size_t size) {
  std::string bytes(size, '\0');
  // Without i / 251 the bytes would repeat every 256, and a view off by 65536 would look right.
  // Bytes 100000 and 34464 now differ by 398 - 137 = 261, which is 5 modulo 256.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7 + i / 251);
  return bytes;
}

TEST(MappedFile, ViewsBeginAtTheAllocationGranularity) {
  TempDir dir;
  const std::string bytes = Pattern(100010);
  const std::string path = dir.Write("data.bin", bytes);
  MappedFile mapped;
  ASSERT_EQ(mapped.Open(path.c_str(), 0), 1);
  const uint8_t* data = mapped.Map(100000, 10);
  ASSERT_NE(data, nullptr);
  // Offset 100000 rounds down to 65536, so the view begins 34464 bytes before the data and spans
  // 34464 + 10 = 34474.
  EXPECT_EQ(mapped.ViewSize(), 34474u);
  EXPECT_EQ(data, mapped.ViewBase() + 34464);
  EXPECT_EQ(mapped.MappedSize(), 10u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), 10), bytes.substr(100000, 10));
}

TEST(MappedFile, ReadOnlyRefusesBytesPastTheEndAndEmptyViews) {
  TempDir dir;
  const std::string path = dir.Write("data.bin", "0123456789");
  const std::string empty = dir.Write("empty.bin", "");
  MappedFile mapped;
  ASSERT_EQ(mapped.Open(path.c_str(), 0), 1);
  EXPECT_EQ(mapped.Map(5, 6), nullptr);
  EXPECT_EQ(mapped.Map(11, 1), nullptr);
  EXPECT_EQ(mapped.Map(0, 0), nullptr);
  // Offset plus size wraps to 1 here, so comparing that sum with the file size would not catch it.
  EXPECT_EQ(mapped.Map(UINT64_MAX, 2), nullptr);
  ASSERT_NE(mapped.Map(5, 5), nullptr);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(mapped.Data()), 5), "56789");

  ASSERT_EQ(mapped.Open(empty.c_str(), 0), 1);
  EXPECT_EQ(mapped.FileSize(), 0u);
  EXPECT_EQ(mapped.Map(0, 1), nullptr);
  EXPECT_EQ(mapped.Open(dir.File("absent").c_str(), 0), 0);
  EXPECT_EQ(mapped.Open(path.c_str(), 2), 0);
}

TEST(MappedFile, WritableGrowsTheFileWithZeros) {
  TempDir dir;
  const std::string path = dir.Write("out.bin", "");
  {
    // The inner block ends the mapping before the file is read back by ordinary means.
    MappedFile mapped;
    ASSERT_EQ(mapped.Open(path.c_str(), 1), 1);
    uint8_t* data = mapped.Map(0, 5000);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(mapped.FileSize(), 5000u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(data), 5000), std::string(5000, '\0'));
    data[4999] = 'z';
    // Growing again past a whole zero piece keeps what was written.
    ASSERT_NE(mapped.Map(70000, 10), nullptr);
    EXPECT_EQ(mapped.FileSize(), 70010u);
  }
  const auto file = host::File::OpenRead(path.c_str());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Size(), 70010u);
  char last = 0;
  ASSERT_TRUE(file->ReadExactAt(4999, &last, 1));
  EXPECT_EQ(last, 'z');
}

TEST(MappedFile, AFileThatCannotGrowIsNotMapped) {
  TempDir dir;
  const std::string path = dir.Write("out.bin", "abc");
  MappedFile mapped;
  ASSERT_EQ(mapped.Open(path.c_str(), 1), 1);
  mapped.SetGrowCallback([](host::File&, uint64_t, uint64_t) { return false; });
  EXPECT_EQ(mapped.Map(0, 10), nullptr);
  // Three bytes are already in the file, so no growth is needed and the refusing callback does not
  // matter.
  EXPECT_NE(mapped.Map(0, 3), nullptr);
}

}  // namespace
