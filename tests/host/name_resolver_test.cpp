/*
 * Checks how a file name as the program spells it is matched to a real file below a root folder.
 * ResolveFileName answers the path as the disk spells it, or an empty string when nothing fits or
 * the name is refused. The tests cover case, separators and encodings, names that lead out of the
 * folder, and calls from several threads.
 */
#include "host/name_resolver.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

TEST(NameResolver, MatchesEachComponentInAnyCaseAndEitherSpelling) {
  TempDir dir;
  const std::string lower = dir.Write("sub/x.txt", "x");
  const std::string utf8 = dir.Write(u8"sub/表示.txt", "utf-8 on disk");
  // Both characters have 0x5C, the backslash, as their second byte. Splitting the name byte by
  // byte would break them apart.
  const std::string sjis = dir.Write("sub/ソ能.txt", "shift-jis on disk");  // a Shift-JIS literal
  const std::string sjis_folder = dir.Write("ソ/a.txt", "in a folder whose name ends in 0x5C");
  const std::string root = dir.Path();
  struct Case {
    std::string name;
    std::string expected;  // empty: nothing
  };
  const Case cases[] = {
      {"sub/x.txt", lower},
      {"SUB/X.TXT", lower},
      {"sub\\x.txt", lower},
      {"Sub\\\\X.Txt", lower},
      {"./sub/x.txt", lower},
      {"SUB\\表示.TXT", utf8},  // the name is Shift-JIS, the disk's UTF-8
      {"SUB\\ソ能.TXT", sjis},
      {"ソ\\A.TXT", sjis_folder},
      {"sub", ""},  // a folder is no file
      {"sub/absent.txt", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(host::ResolveFileName(root, c.name), c.expected) << c.name;
}

TEST(NameResolver, RefusesNamesThatLeaveTheFolder) {
  TempDir dir;
  dir.Write("inside/sub/x.txt", "x");
  // This file exists, so a name that did get out of the folder would find it.
  dir.Write("outside.txt", "secret");
  const std::string folder = dir.File("inside");
  // The last name is ten bytes long with its closing zero included. Cut at that zero it would be
  // sub/x.txt, which exists, so the whole length has to be examined.
  const std::string escapes[] = {
      "../outside.txt", "..\\outside.txt",    "sub/../../outside.txt",
      "sub\\..\\x.txt", "/etc/passwd",        "\\outside.txt",
      "C:outside.txt",  "c:\\windows\\x.txt", std::string("sub/x.txt\0", 10),
  };
  for (const std::string& name : escapes) EXPECT_EQ(host::ResolveFileName(folder, name), "") << name;
  // Shows that the folder itself resolves, so the refusals above are not mere misses.
  EXPECT_NE(host::ResolveFileName(folder, "SUB/X.TXT"), "");
}

TEST(NameResolver, ResolvesFromSeveralThreadsAtOnce) {
  TempDir dir;
  for (int i = 0; i < 20; ++i) dir.Write("data/file" + std::to_string(i) + ".txt", "x");
  const std::string folder = dir.File("data");
  std::vector<std::thread> threads;
  std::vector<int> found(4, 0);
  for (int t = 0; t < 4; ++t) {
    // The index is captured by value because the loop changes it while threads run. Each thread
    // counts in its own element, so the counters need no lock.
    threads.emplace_back([&, t] {
      for (int i = 0; i < 200; ++i)
        if (!host::ResolveFileName(folder, "FILE" + std::to_string(i % 20) + ".TXT").empty()) ++found[t];
    });
  }
  for (auto& thread : threads) thread.join();
  for (int count : found) EXPECT_EQ(count, 200);
}

}  // namespace
