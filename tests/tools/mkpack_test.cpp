/*
 * Runs the mkpack program as a separate process on small folder trees and checks its results. One
 * test opens the packs with the engine's archive code and compares the entries with the bytes
 * written; the other looks only at the exit status for input that some formats refuse.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "core/archive_loading.h"
#include "tests/support/pack_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

// Answers the raw std::system status, where 0 means success. Error output is dropped, since
// refusals are expected here.
int RunMkpack(const std::string& arguments) {
  const std::string command = std::string(MKPACK_PATH) + " " + arguments + " 2>/dev/null";
  return std::system(command.c_str());
}

TEST(Mkpack, PacksAFolderTreeReadableByItsShiftJisNames) {
  TempDir dir;
  // 5000 equal bytes shrink under zlib, so --compress really does store this entry compressed.
  const std::string repeated(5000, 'r');
  // The name on disk is UTF-8; mkpack converts it, and the lookup below uses Shift-JIS and other
  // letter case.
  dir.Write(u8"data/x表/ソ.txt", "double-byte names");
  dir.Write("data/bgm/title.ogg", repeated);
  dir.Write("data/top.txt", "top");
  for (const char* options : {"--format 4", "--format 5 --compress", "--format 6 --scramble --compress"}) {
    SCOPED_TRACE(options);
    const std::string pack = dir.File("out.saf");
    ASSERT_EQ(RunMkpack(std::string(options) + " " + pack + " " + dir.File("data")), 0);
    const RefPtr<Archive> archive = OpenPack(pack);
    ASSERT_TRUE(archive);
    EXPECT_EQ(LoadEntry(archive.get(), "BGM\\TITLE.OGG"), repeated);
    EXPECT_EQ(LoadEntry(archive.get(), "top.txt"), "top");
    ASSERT_EQ(ArchiveSelect(archive.get(), "bgm/title.ogg"), repeated.size());
    // The decoded size must be non-zero exactly when the pack was made with --compress.
    EXPECT_EQ(archive->GetDecodedSize() != 0, std::string(options).find("--compress") != std::string::npos);
    EXPECT_EQ(LoadEntry(archive.get(), "X表\\ソ.TXT"), "double-byte names");  // Shift-JIS literals
  }
}

TEST(Mkpack, RefusesWhatTheFormatCannotHold) {
  TempDir dir;
  dir.Write("data/sub/a.txt", "a");
  dir.Write("long/averyveryverylongname.txt", "a");
  dir.Write(u8"sjis/表示/a.txt", "a");
  EXPECT_NE(RunMkpack("--format 3 " + dir.File("o.saf") + " " + dir.File("data")), 0);
  // The 25-byte file name is too long for format 4, yet format 6 takes it below.
  EXPECT_NE(RunMkpack("--format 4 " + dir.File("o.saf") + " " + dir.File("long")), 0);
  EXPECT_EQ(RunMkpack("--format 6 " + dir.File("o.saf") + " " + dir.File("long")), 0);
  // In formats 4 and 5 bit 7 of a name's first byte marks a folder: a double-byte folder name cannot be told.
  EXPECT_NE(RunMkpack("--format 5 " + dir.File("o.saf") + " " + dir.File("sjis")), 0);
  EXPECT_EQ(RunMkpack("--format 6 " + dir.File("o.saf") + " " + dir.File("sjis")), 0);
  // 7 lies outside the formats 3 to 6 that mkpack accepts.
  EXPECT_NE(RunMkpack("--format 7 " + dir.File("o.saf") + " " + dir.File("data")), 0);
}

}  // namespace
