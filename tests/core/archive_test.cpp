/*
 * Checks the pack classes of formats 3 to 6, and ArchiveBase, against packs built on the spot by
 * the pack writer. Most tests write a pack into a temporary folder, open it and compare what
 * lookups, loads and extraction give with the data that went in. Others patch index fields or data
 * bytes first and expect a refusal to open, an absent entry or a certain message. ErrorOf turns a
 * thrown ExceptionHandle into its message so that failures can be compared like values. Selection
 * and position belong to the archive object, so the order of calls within a test matters.
 */
#include "core/archive.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/archive3.h"
#include "core/archive4.h"
#include "core/archive_loading.h"
#include "core/exception_handle.h"
#include "core/mapped_file.h"
#include "host/file.h"
#include "tests/support/pack_fixture.h"
#include "tests/support/temp_dir.h"
#include "tools/pack_writer.h"

namespace {

// Bytes that deflate well but not to nothing.
std::string Pattern(size_t size, unsigned seed) {
  std::string bytes(size, '\0');
  // A seven-letter cycle that shifts by one character value every 1000 bytes. With seed 1, byte 0
  // is "r"; byte 1000 takes letter 1001 % 7 = 0, "a", plus 1, which is "b". Different seeds start
  // at different letters, so entries are not mixed up unnoticed.
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>("archive"[(i + seed) % 7] + (i / 1000) % 5);
  return bytes;
}

// Answers the message of the ExceptionHandle that action throws, checking source and type on the
// way. The text "(no error)" matches no expected message, so a call that wrongly succeeds fails
// the comparison. Other exception types pass through and fail the test.
std::string ErrorOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const ExceptionHandle& error) {
    EXPECT_STREQ(error.source, "archive");
    EXPECT_EQ(error.type, 0);
    return error.message;
  }
  return "(no error)";
}

// Without a name of its own the pack goes to "test.saf", so a second call in the same folder
// writes over the first pack.
std::string MakePack(const TempDir& dir, const std::vector<PackFile>& files, int format, bool scramble = false,
                     const char* name = "test.saf") {
  PackOptions options;
  options.format = format;
  options.scramble = scramble;
  return dir.Write(name, WritePack(files, options));
}

// The whole file as a string. "(absent)" keeps a missing file apart from an empty one, which gives
// "".
std::string FileBytes(const std::string& path) {
  const auto file = host::File::OpenRead(path.c_str());
  if (!file) return "(absent)";
  std::string bytes(file->Size(), '\0');
  file->ReadExactAt(0, bytes.data(), bytes.size());
  return bytes;
}

// Format 4 is expected to report under the name of Archive3, as format 3 does; only 5 and 6 have a
// text of their own.
const char* DecodeMessage(int format) {
  return format == 5   ? "Archive5::ReadDecode: inflate error '%s'."
         : format == 6 ? "Archive6::ReadDecode: inflate error '%s'."
                       : "Archive3::ReadDecode: inflate error '%s'.";
}

// Fills the one "%s" of format. The result is cut at 255 bytes, so a longer expected message would
// not match.
std::string Formatted(const char* format, const char* argument) {
  char text[256];
  std::snprintf(text, sizeof text, format, argument);
  return text;
}

TEST(Archive, EveryFormatReadsBackItsEntriesClearOrScrambled) {
  TempDir dir;
  const std::string small = "stored as is";
  const std::string big = Pattern(100000, 1);
  for (int format = 3; format <= 6; ++format) {
    // Format 3 has no folders, so its files get flat upper-case names; the other formats get paths
    // two and three levels deep.
    const bool tree = format != 3;
    const std::vector<PackFile> files = {
        {"ALPHA.TXT", small, false},
        {"BIG.BIN", big, true},
        {tree ? "bgm/deep/x.dat" : "X.DAT", Pattern(3000, 2), true},
        {tree ? "bgm/title.ogg" : "TITLE.OGG", Pattern(5000, 3), false},
    };
    const std::string clear = MakePack(dir, files, format, false, "clear.saf");
    const std::string scrambled = MakePack(dir, files, format, true, "scrambled.saf");
    // Proves that scrambling changed the bytes; otherwise the loop below would read the same pack
    // twice and show nothing.
    ASSERT_NE(FileBytes(clear), FileBytes(scrambled)) << "format " << format;
    for (const std::string& path : {clear, scrambled}) {
      SCOPED_TRACE("format " + std::to_string(format) + " " + path);
      const RefPtr<Archive> archive = OpenPack(path);
      ASSERT_TRUE(archive);
      uint32_t count = 0;
      EXPECT_NE(ArchiveGetIndex(archive.get(), &count), nullptr);
      // The tree formats index their folders too: the root, "bgm" and "deep" with the four files
      // make 7.
      EXPECT_EQ(count, tree ? 7u : 4u);
      for (const PackFile& file : files) {
        EXPECT_EQ(LoadEntry(archive.get(), file.name.c_str()), file.data) << file.name;
        // ArchiveSelect answers the size after decoding, 100000 for BIG.BIN, however few bytes are
        // stored. GetDecodedSize in the next line is 0 for an entry stored as is.
        EXPECT_EQ(ArchiveSelect(archive.get(), file.name.c_str()), file.data.size());
        EXPECT_EQ(archive->GetDecodedSize(), file.compress ? file.data.size() : 0u);
        EXPECT_NE(archive->GetCurrentEntry(), nullptr);
      }
      EXPECT_EQ(ArchiveExists(archive.get(), "MISSING.TXT"), 0);
      EXPECT_EQ(ArchiveExists(archive.get(), "alpha.txt"), 1);
    }
  }
}

TEST(Archive, FormatThreeComparesTwelveCharactersIgnoringAsciiCase) {
  TempDir dir;
  const std::string path = MakePack(dir,
                                    {{"ABC", "abc", false},
                                     {"TWELVECHARSX", "twelve", false},
                                     {"\x83\x41.TXT", "katakana a", false}},  // the trail byte looks like "A"
                                    3);
  const RefPtr<Archive> archive = OpenPack(path);
  ASSERT_TRUE(archive);
  struct Lookup {
    const char* name;
    const char* found;  // null: absent
  };
  const Lookup lookups[] = {
      {"ABC", "abc"},
      {"abc", "abc"},
      {"ABC         ", "abc"},  // already padded
      {"TWELVECHARSX", "twelve"},
      {"twelvecharsxyz", "twelve"},  // compared on its first 12
      {"AB", nullptr},
      {"ABCD", nullptr},
      {"\x83\x41.txt", "katakana a"},
      {"\x83\x61.TXT", nullptr},  // another character, not the lower case of the first
  };
  for (const Lookup& lookup : lookups) {
    if (lookup.found == nullptr) {
      EXPECT_EQ(ArchiveExists(archive.get(), lookup.name), 0) << lookup.name;
    } else {
      EXPECT_EQ(LoadEntry(archive.get(), lookup.name), lookup.found) << lookup.name;
    }
  }
}

TEST(Archive, PathsWalkFoldersWithEitherSeparatorAndAnyCase) {
  TempDir dir;
  for (int format = 4; format <= 6; ++format) {
    SCOPED_TRACE("format " + std::to_string(format));
    std::vector<PackFile> files = {
        {"bgm/title.ogg", "title", false}, {"bgm/title", "no extension", false},
        {"title.txt", "top", false},       {"x\x95\x5C/\x83\x5C.txt", "trail bytes 0x5C", true},  // x表/ソ.txt
        {"se/a/b/c.wav", "deep", false},
    };
    // The double-byte character ending in 0x5C is followed by another one here, so splitting the
    // path at that byte would break the folder name in the middle.
    if (format == 6) files.push_back({"\x95\x5C\x8E\xA6/\x94\x5C.txt", "folder of a double-byte name", false});
    const RefPtr<Archive> archive = OpenPack(MakePack(dir, files, format));
    ASSERT_TRUE(archive);
    struct Lookup {
      std::string name;
      const char* found;
    };
    // The found names differ from the stored ones in case, separator or drive part. The absent
    // ones show that a leading or doubled separator is not skipped, that no folder is searched
    // implicitly, and that a file and a folder are not taken for each other.
    std::vector<Lookup> lookups = {
        {"bgm/title.ogg", "title"},
        {"BGM\\TITLE.OGG", "title"},
        {"bgm\\title.ogg", "title"},
        {"Bgm/Title", "no extension"},
        {"C:bgm/title.ogg", "title"},  // the drive part is ignored
        {"SE\\A/b\\C.WAV", "deep"},
        {"X\x95\x5C\\\x83\x5C.TXT", "trail bytes 0x5C"},
        {"/bgm/title.ogg", nullptr},
        {"title.ogg", nullptr},
        {"bgm//title.ogg", nullptr},
        {"bgm/title.ogg/x", nullptr},  // a file is no folder
        {"bgm", nullptr},              // a folder is no file
        {"se/a", nullptr},
        {"bgm/", nullptr},
        {"", nullptr},
        {"nothere/title.ogg", nullptr},
    };
    if (format == 6) lookups.push_back({"\x95\x5C\x8E\xA6\\\x94\x5C.TXT", "folder of a double-byte name"});
    for (const Lookup& lookup : lookups) {
      if (lookup.found == nullptr) {
        EXPECT_EQ(ArchiveExists(archive.get(), lookup.name.c_str()), 0) << lookup.name;
      } else {
        EXPECT_EQ(LoadEntry(archive.get(), lookup.name.c_str()), lookup.found) << lookup.name;
      }
    }
  }
}

TEST(Archive, CreateArchiveChoosesTheClassByVersionByte) {
  TempDir dir;
  const std::string pack = WritePack({{"A.TXT", "a", false}}, PackOptions{3, false, GetArchiveScramble()});
  struct Case {
    uint8_t flags;
    uint8_t version;
    bool opens;
  };
  // Only the second byte decides: version 3 opens with flags 0x00 and 0xFE alike, while a 3 in the
  // first byte does not help version 7.
  const Case cases[] = {{0x00, 3, true}, {0xFE, 3, true}, {0x03, 7, false}, {0x00, 2, false}, {0x00, 0, false}};
  for (const Case& c : cases) {
    std::string bytes = pack;
    bytes[0] = static_cast<char>(c.flags);
    bytes[1] = static_cast<char>(c.version);
    const RefPtr<Archive> archive = OpenPack(dir.Write("v.saf", bytes));
    EXPECT_EQ(archive != nullptr, c.opens) << int(c.flags) << " " << int(c.version);
    if (archive) {
      EXPECT_EQ(LoadEntry(archive.get(), "A.TXT"), "a");
    }
  }
  // A missing pack gives null here, whereas calling ArchiveOpen on an archive object throws, as
  // the next test expects.
  EXPECT_FALSE(OpenPack(dir.File("absent.saf")));
  EXPECT_EQ(CloseArchive(nullptr), 0);
}

TEST(Archive, OpeningAMissingPackThrows) {
  TempDir dir;
  const std::string missing = dir.File("gone.saf");
  RefPtr<Archive> archive(new Archive4);
  EXPECT_EQ(ErrorOf([&] { archive->ArchiveOpen(missing.c_str()); }),
            Formatted("ArchiveOpen: File not found '%s'.", missing.c_str()));
}

TEST(Archive, AbsentAndEmptyEntriesDoNotLoad) {
  TempDir dir;
  const RefPtr<Archive> archive = OpenPack(MakePack(dir, {{"empty.txt", "", false}, {"five.txt", "12345", false}}, 4));
  ASSERT_TRUE(archive);
  EXPECT_EQ(ErrorOf([&] { ArchiveLoad(archive.get(), "absent.txt", nullptr); }), "File not found 'absent.txt'.");
  // An entry of size 0 cannot be loaded and gives the same message as a missing one. ArchiveExists
  // is the call that tells the two apart.
  EXPECT_EQ(ErrorOf([&] { ArchiveLoad(archive.get(), "empty.txt", nullptr); }), "File not found 'empty.txt'.");
  EXPECT_EQ(ArchiveExists(archive.get(), "empty.txt"), 1);

  size_t size = 0;
  const auto text = ArchiveLoadText(archive.get(), "five.txt", &size);
  EXPECT_EQ(size, 6u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(text.get()), 6), std::string("12345\0", 6));

  char buffer[6];
  EXPECT_EQ(ArchiveLoadText(archive.get(), "five.txt", buffer, sizeof buffer, &size), buffer);
  // Five bytes hold the text but not its NUL, so the text load refuses them. The plain load below
  // adds no NUL and fits exactly.
  EXPECT_EQ(ErrorOf([&] { ArchiveLoadText(archive.get(), "five.txt", buffer, 5, &size); }),
            "ArchiveLoad: buffer too small 'five.txt'.");
  EXPECT_EQ(ArchiveLoad(archive.get(), "five.txt", buffer, 5, &size), buffer);
  EXPECT_EQ(size, 5u);
}

TEST(Archive, DataThatDoNotInflateGiveTheClassMessage) {
  TempDir dir;
  const std::string data = Pattern(20000, 4);
  struct Damage {
    const char* what;
    std::function<void(std::string&, int format)> apply;
    const char* reason;
  };
  const Damage damages[] = {
      {"a broken zlib header", [](std::string& b, int) { b[2048] ^= 0x55; }, "incorrect header check"},
      {"a stream cut short", [](std::string& b, int f) { PatchLe32(b, EntryFieldOffset(f, f == 3 ? 0 : 1, 1), 100); },
       "???"},
      {"a decoded size beyond the stream's end",
       [&](std::string& b, int f) { PatchLe32(b, EntryFieldOffset(f, f == 3 ? 0 : 1, 2), 20001); }, "???"},
      {"a decoded size short of the stream's end",
       [&](std::string& b, int f) { PatchLe32(b, EntryFieldOffset(f, f == 3 ? 0 : 1, 2), 19999); }, "???"},
      {"no stored bytes", [](std::string& b, int f) { PatchLe32(b, EntryFieldOffset(f, f == 3 ? 0 : 1, 1), 0); },
       "???"},
  };
  for (int format = 3; format <= 6; ++format) {
    for (const Damage& damage : damages) {
      SCOPED_TRACE(std::string(damage.what) + ", format " + std::to_string(format));
      std::string bytes = WritePack({{"DATA.BIN", data, true}}, PackOptions{format, false, GetArchiveScramble()});
      damage.apply(bytes, format);
      const RefPtr<Archive> archive = OpenPack(dir.Write("bad.saf", bytes));
      ASSERT_TRUE(archive);
      EXPECT_EQ(ErrorOf([&] { ArchiveLoad(archive.get(), "DATA.BIN", nullptr); }),
                Formatted(DecodeMessage(format), damage.reason));
      // Answer 3 means that decoding failed, and the next line checks that no partial output file
      // is left behind.
      EXPECT_EQ(archive->Extract("DATA.BIN", dir.File("out.bin").c_str()), 3);
      EXPECT_FALSE(host::IsRegularFile(dir.File("out.bin").c_str()));
    }
  }
}

TEST(Archive, DamagedPacksAreRefusedOrTheirEntriesAbsent) {
  TempDir dir;
  struct Case {
    const char* what;
    int format;
    std::function<void(std::string&)> apply;
    bool opens;
  };
  // A header, index or name block that does not fit the file keeps the pack from opening. A bad
  // value inside one entry, or in the root's range, still lets it open, and the entry is then
  // treated as absent. The offset case wraps because 0x00200001 x 2048 is 2^32 + 2048: cut to 32
  // bits it would point at byte 2048, where valid data lie.
  const Case cases[] = {
      {"a header cut short", 4, [](std::string& b) { b.resize(3); }, false},
      {"an index cut short", 4, [](std::string& b) { b.resize(30); }, false},
      {"an entry count beyond the file", 5, [](std::string& b) { b[2] = '\xFF', b[3] = '\x7F'; }, false},
      {"a format-3 index cut short", 3, [](std::string& b) { b.resize(20); }, false},
      {"a name block beyond the file", 6, [](std::string& b) { PatchLe32(b, 4, 0xFFFFFF00u); }, false},
      {"a format-6 header cut short", 6, [](std::string& b) { b.resize(6); }, false},
      {"entry data beyond the file", 4, [](std::string& b) { PatchLe32(b, EntryFieldOffset(4, 1, 0), 0x00FFFFFF); },
       true},
      {"a first sector whose offset wraps 32 bits", 4,
       [](std::string& b) { PatchLe32(b, EntryFieldOffset(4, 1, 0), 0x00200001); }, true},
      {"a stored size beyond the file", 6, [](std::string& b) { PatchLe32(b, EntryFieldOffset(6, 1, 1), 0xFFFFFFFF); },
       true},
      {"a decoded size deflate cannot reach", 4,
       [](std::string& b) { PatchLe32(b, EntryFieldOffset(4, 1, 2), 0xFFFFFFFF); }, true},
      {"no entries at all", 4, [](std::string& b) { b[2] = b[3] = 0; }, true},
      {"a root range that wraps", 5,
       [](std::string& b) {
         // First child 0xFFFFFFFF plus a count of 2 wraps to 1, an end that would pass a plain
         // 32-bit check against the index size.
         PatchLe32(b, EntryFieldOffset(5, 0, 0), 0xFFFFFFFF);
         PatchLe32(b, EntryFieldOffset(5, 0, 2), 2);
       },
       true},
      {"a root range past the index", 6, [](std::string& b) { PatchLe32(b, EntryFieldOffset(6, 0, 2), 3); }, true},
      {"a name offset out of the block", 6, [](std::string& b) { PatchLe32(b, 8 + 16, 0x7FFFFFF0); }, true},
      {"a name not terminated in the block", 6,
       [](std::string& b) {
         // The 8-byte header, two 16-byte entries, one byte ahead of the name and its five letters
         // put the NUL at offset 46.
         b[8 + 32 + 1 + 5] = 'x';  // the NUL after "A.TXT", the last name
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string bytes = WritePack({{"A.TXT", "entry", false}}, PackOptions{c.format, false, GetArchiveScramble()});
    c.apply(bytes);
    const RefPtr<Archive> archive = OpenPack(dir.Write("bad.saf", bytes));
    ASSERT_EQ(archive != nullptr, c.opens);
    if (!archive) continue;
    // Existence, selection and mapping must agree that the entry is absent; one that skipped the
    // range check would fail here.
    EXPECT_EQ(ArchiveExists(archive.get(), "A.TXT"), 0);
    EXPECT_EQ(ArchiveSelect(archive.get(), "A.TXT"), 0u);
    EXPECT_EQ(archive->MapEntry("A.TXT"), nullptr);
  }
}

// Every cut and many random flips of small packs: each either fails to open, fails a lookup, throws an
// ExceptionHandle or loads, and none reads or writes out of bounds (the suite runs under the sanitizers).
TEST(Archive, TruncatedAndCorruptedPacksNeverCrash) {
  TempDir dir;
  const std::vector<PackFile> files = {
      {"bgm/title.ogg", Pattern(3000, 5), true}, {"a.txt", "plain", false}, {"bgm/se/b.wav", Pattern(700, 6), false}};
  const char* names[] = {"bgm/title.ogg", "a.txt", "bgm/se/b.wav", "BGM\\SE\\B.WAV", "A.TXT", "b.wav"};
  // A fixed seed makes each run produce the same variants, so a failure can be repeated.
  std::mt19937 random(12345);
  for (int format = 3; format <= 6; ++format) {
    std::vector<PackFile> flat = files;
    if (format == 3) flat = {{"TITLE.OGG", Pattern(3000, 5), true}, {"A.TXT", "plain", false}};
    // Formats 4 and 6 are scrambled and 3 and 5 clear, so damage meets both kinds of pack.
    const std::string pack = WritePack(flat, PackOptions{format, format % 2 == 0, GetArchiveScramble()});
    std::vector<std::string> variants;
    // Every length below 160 cuts within the first bytes of the pack, where the header and index
    // begin. From 2048 on, where the data start, steps of 97 keep the number of variants small.
    for (size_t cut = 0; cut < 160; ++cut) variants.push_back(pack.substr(0, cut));
    for (size_t cut = 2048; cut < pack.size(); cut += 97) variants.push_back(pack.substr(0, cut));
    for (int flip = 0; flip < 300; ++flip) {
      std::string bytes = pack;
      // Two flips out of three stay in the first 160 bytes, since damage to header and index
      // reaches more checks than damage to data; the third may hit any byte.
      const size_t span = flip % 3 == 0 ? bytes.size() : 160;
      for (int k = 0; k < 3; ++k) bytes[random() % span] = static_cast<char>(random());
      variants.push_back(bytes);
    }
    for (const std::string& bytes : variants) {
      const RefPtr<Archive> archive = OpenPack(dir.Write("fuzz.saf", bytes));
      if (!archive) continue;
      for (const char* name : names) {
        try {
          // Selecting comes first because ArchiveReadSelected works on the selected entry.
          // LoadEntry then takes the full path through decoding.
          if (ArchiveSelect(archive.get(), name) != 0) {
            char head[16];
            ArchiveReadSelected(archive.get(), head, sizeof head);
            LoadEntry(archive.get(), name);
          }
        } catch (const ExceptionHandle&) {
        }
      }
    }
  }
}

TEST(Archive, SelectionAndItsQueries) {
  TempDir dir;
  const std::string long_entry = Pattern(5000, 7);
  const RefPtr<Archive> archive =
      OpenPack(MakePack(dir, {{"a.txt", "alpha", false}, {"long.bin", long_entry, false}}, 4));
  ASSERT_TRUE(archive);
  // Run before the first selection and again after a failed one, since a Select that finds nothing
  // also drops the earlier selection.
  auto expect_nothing_selected = [&] {
    EXPECT_EQ(archive->GetSize(), 0u);
    EXPECT_EQ(archive->GetDecodedSize(), 0u);
    EXPECT_EQ(archive->GetCurrentEntry(), nullptr);
    EXPECT_EQ(archive->SeekSector(1, 0), 0);
  };
  expect_nothing_selected();
  ASSERT_EQ(archive->Select("long.bin"), 1);
  EXPECT_EQ(archive->Select("absent"), 0);
  expect_nothing_selected();

  ASSERT_EQ(archive->Select("long.bin"), 1);
  // ArchiveTell counts from the start of the pack file, while SeekSector counts 2048-byte sectors
  // from the start of the entry. Sector 2 is therefore start + 4096, and one back from there is
  // start + 2048.
  const uint32_t start = ArchiveTell(archive.get());
  EXPECT_EQ(start % 2048, 0u);
  EXPECT_EQ(archive->SeekSector(2, 0), 2);
  EXPECT_EQ(ArchiveTell(archive.get()), start + 4096);
  EXPECT_EQ(archive->SeekSector(-1, 1), 1);
  EXPECT_EQ(ArchiveTell(archive.get()), start + 2048);
  // Origin 2 is refused with 0 and must leave the position where it was.
  EXPECT_EQ(archive->SeekSector(5, 2), 0);
  EXPECT_EQ(ArchiveTell(archive.get()), start + 2048);
  char tail[8] = {};
  ASSERT_EQ(ArchiveReadSelected(archive.get(), tail, 8), 1);
  EXPECT_EQ(std::string(tail, 8), long_entry.substr(2048, 8));
  EXPECT_EQ(ArchiveTell(archive.get()), start + 2056);
  archive->SeekSector(0, 0);
  std::string all(20000, '\0');
  EXPECT_EQ(ArchiveReadSelected(archive.get(), all.data(), all.size()), 0) << "a read past the end of the file";

  EXPECT_NE(ArchiveGetHandle(archive.get()), nullptr);
  EXPECT_EQ(archive->ReservedB(), 1);
  EXPECT_EQ(archive->QueryInterface(0, 0), 1);
}

TEST(Archive, ReadingWholeEntriesRespectsTheCallersCapacity) {
  TempDir dir;
  const std::string coded = Pattern(10000, 8);
  const RefPtr<Archive> archive = OpenPack(MakePack(dir, {{"a.txt", "alpha", false}, {"z.bin", coded, true}}, 6));
  ASSERT_TRUE(archive);
  char buffer[16];
  size_t read = 99;
  EXPECT_EQ(archive->ReadEntryByName("a.txt", buffer, sizeof buffer, 0, &read), buffer);
  EXPECT_EQ(std::string(buffer, read), "alpha");
  // Four bytes cannot hold the five of "alpha": the answer is null and the count is reset to 0,
  // not left at 5.
  EXPECT_EQ(archive->ReadEntryByName("a.txt", buffer, 4, 0, &read), nullptr);
  EXPECT_EQ(read, 0u);
  EXPECT_EQ(archive->ReadEntryByName("absent", buffer, sizeof buffer, 0, &read), nullptr);

  ASSERT_EQ(archive->Select("a.txt"), 1);
  const uint8_t* entry = archive->GetCurrentEntry();
  // The fourth argument limits the bytes read, here to "alp"; 0 in the calls above means the whole
  // entry.
  EXPECT_EQ(archive->ReadEntry(entry, buffer, sizeof buffer, 3, &read), buffer);
  EXPECT_EQ(std::string(buffer, read), "alp");
  // A pointer that is not at the start of an index entry is refused, not read as one.
  EXPECT_EQ(archive->ReadEntry(entry + 1, buffer, sizeof buffer, 0, &read), nullptr);

  // A coded entry read into a small buffer gives its first bytes; ReadDecode itself refuses a short buffer.
  ASSERT_EQ(ArchiveSelect(archive.get(), "z.bin"), coded.size());
  ASSERT_EQ(ArchiveReadSelected(archive.get(), buffer, sizeof buffer), 1);
  EXPECT_EQ(std::string(buffer, sizeof buffer), coded.substr(0, sizeof buffer));
  // The backslashes in the expected text keep the question marks and the quote from being read as
  // a trigraph.
  EXPECT_EQ(ErrorOf([&] { archive->ReadDecode(buffer, sizeof buffer); }),
            "Archive6::ReadDecode: inflate error '?\?\?'.");

  const std::unique_ptr<MappedFile> mapped = archive->MapEntry("a.txt");
  ASSERT_TRUE(mapped);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(mapped->Data()), mapped->MappedSize()), "alpha");
  EXPECT_EQ(archive->MapEntry("absent"), nullptr);
}

TEST(Archive, ExtractWritesTheDecodedEntry) {
  TempDir dir;
  const std::string coded = Pattern(70000, 9);
  for (int format : {3, 5}) {
    const RefPtr<Archive> archive =
        OpenPack(MakePack(dir, {{"A.TXT", "alpha", false}, {"Z.BIN", coded, true}, {"E.TXT", "", false}}, format));
    ASSERT_TRUE(archive);
    ASSERT_EQ(archive->Select("A.TXT"), 1);
    // Extract must not disturb the selection: the position noted here is compared again after
    // three extractions, one of them decoded.
    const uint32_t position = ArchiveTell(archive.get());
    const std::string out = dir.File("out.bin");
    struct Case {
      const char* name;
      std::string expected;
    };
    // All three go to the same output file. E.TXT follows the 70000 bytes of z.bin, so its empty
    // result also shows that old content is cut off.
    for (const Case& c : {Case{"A.TXT", "alpha"}, Case{"z.bin", coded}, Case{"E.TXT", ""}}) {
      ASSERT_EQ(archive->Extract(c.name, out.c_str()), 0) << c.name;
      EXPECT_EQ(FileBytes(out), c.expected) << c.name;
    }
    EXPECT_EQ(ArchiveTell(archive.get()), position);
    // Answer 1 is an entry that is not there, 2 an output file that cannot be created.
    EXPECT_EQ(archive->Extract("ABSENT", out.c_str()), 1);
    EXPECT_EQ(archive->Extract("A.TXT", dir.File("no/such/folder/out").c_str()), 2);
  }
}

TEST(Archive, ArchiveBaseDecodesLzss) {
  // ArchiveBase reads format-3 packs whose coded entries are LZSS; the pack writer makes zlib ones, so patch
  // the stored bytes in: a literal "A" and a match of 5 from it.
  TempDir dir;
  std::string bytes = WritePack({{"L.BIN", "....", false}}, PackOptions{3, false, GetArchiveScramble()});
  // The four dots reserve exactly the four stored bytes, so the stored size in the index is right
  // already.
  bytes.replace(2048, 4, std::string("\x01\x41\xEE\xF2", 4));
  // One literal and five copied bytes decode to 6. The entry was written as stored data, and a
  // nonzero decoded size is what makes the archive decode it.
  PatchLe32(bytes, EntryFieldOffset(3, 0, 2), 6);
  const std::string path = dir.Write("lzss.saf", bytes);
  RefPtr<Archive> archive(new ArchiveBase);
  // ArchiveBase is created directly here, so it is given its index buffer before ArchiveOpen; 24
  // bytes hold the index of this one-entry pack.
  archive->SetIndexBuffer(std::unique_ptr<uint8_t[]>(new uint8_t[24]), 24);
  ASSERT_EQ(archive->ArchiveOpen(path.c_str()), 1);
  EXPECT_EQ(LoadEntry(archive.get(), "L.BIN"), "AAAAAA");
  // The stream still yields 6 bytes, so asking for 7 must fail. The archive is opened again below
  // to take in the changed index.
  PatchLe32(bytes, EntryFieldOffset(3, 0, 2), 7);
  dir.Write("lzss.saf", bytes);
  ASSERT_EQ(archive->ArchiveOpen(path.c_str()), 1);
  EXPECT_EQ(ErrorOf([&] { LoadEntry(archive.get(), "L.BIN"); }), "ArchiveBase::ReadDecode: LZSS error '?\?\?'.");
}

TEST(Archive, ClosedPacksFindNothing) {
  TempDir dir;
  // A raw pointer, since the references are counted by hand: AddRef makes two, CloseArchive gives
  // up one and answers 1, and Release gives up the last. Between the two the closed archive must
  // still answer calls, finding nothing.
  Archive* archive = CreateArchive(MakePack(dir, {{"a/b.txt", "b", false}}, 6).c_str());
  ASSERT_NE(archive, nullptr);
  archive->AddRef();
  EXPECT_EQ(CloseArchive(archive), 1);
  EXPECT_EQ(archive->GetHandle(), nullptr);
  EXPECT_EQ(ArchiveExists(archive, "a/b.txt"), 0);
  uint32_t count = 7;
  EXPECT_EQ(ArchiveGetIndex(archive, &count), nullptr);
  EXPECT_EQ(count, 0u);
  EXPECT_EQ(archive->Release(), 0);
}

}  // namespace
