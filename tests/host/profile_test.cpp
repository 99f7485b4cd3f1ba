/*
 * Checks reading and writing of settings in INI text, and the folder calls that accept either
 * separator. Reading looks up a key in the first section of its name and copies the value, or the
 * given fallback, into a buffer of limited size. Writing replaces or adds one line and must leave
 * the rest of the file byte for byte as it was. Each case works in a temporary folder.
 */
#include "host/profile.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <iterator>
#include <string>

#include "host/directory.h"
#include "tests/support/current_dir.h"
#include "tests/support/temp_dir.h"

namespace {

std::string ReadBack(const std::string& path) {
  // Binary mode keeps CR and LF as they are on disk, which the comparisons of line ends depend on.
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The buffer holds 256 bytes, so a capacity above that must not be passed; smaller ones test the
// cutting.
std::string Get(const std::string& path, const char* section, const char* key, size_t capacity = 256,
                size_t* length = nullptr) {
  char buffer[256] = "untouched";
  const size_t stored = host::GetProfileString(path.c_str(), section, key, "fallback", buffer, capacity);
  if (length != nullptr) *length = stored;
  // The answer is the stored length without the closing zero. An empty value stores 0, and the
  // buffer's first text must be gone by then.
  EXPECT_EQ(stored, std::string(buffer).size());
  return buffer;
}

TEST(Profile, ReadsTheFirstKeyOfTheFirstSectionOfItsNameWhateverTheCaseAndBlanks) {
  TempDir dir;
  const std::string path = dir.Write("game.ini",
                                     "top=outside\r\n"
                                     "[Other]\r\n"
                                     "Volume=1\r\n"
                                     "[SORVIND]\r\n"
                                     "; Volume=2\r\n"
                                     "  volume \t=  50 \r\n"
                                     "VOLUME=60\r\n"
                                     "Empty=\r\n"
                                     "Font=ＭＳ 明朝\n"
                                     "no equals sign\r\n"
                                     "[sorvind]\r\n"
                                     "Late=1\r\n"
                                     "Last=end");
  // Keys that sit in the wrong place must give the fallback: Last is in the file, but in the
  // second [sorvind], so Other does not have it. The commented Volume=2 is passed over too, or it
  // would win as the first of its name.
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } const cases[] = {
      {"SORVIND", "Volume", "50"},       // blanks around name and value go; the first of the name wins
      {"sorvind", "VOLUME", "50"},       // names compare without regard to case
      {"SORVIND", "Empty", ""},          // present and empty: no text at all
      {"SORVIND", "Font", "ＭＳ 明朝"},  // LF alone ends a line; a blank inside the value stays
      {"SORVIND", "Late", "fallback"},   // a second section of the name is never read
      {"SORVIND", "top", "fallback"},    // settings before any section belong to none
      {"Other", "Volume", "1"},
      {"Other", "Last", "fallback"},
      {"Missing", "Volume", "fallback"},
      {"SORVIND", "no equals sign", "fallback"},
  };
  for (const Case& c : cases) EXPECT_EQ(Get(path, c.section, c.key), c.value) << c.section << "/" << c.key;
  EXPECT_EQ(Get(dir.File("absent.ini"), "SORVIND", "Volume"), "fallback");
  // A path spelled with the program's separators.
  EXPECT_EQ(Get(dir.Path() + "\\game.ini", "Other", "Volume"), "1");
}

TEST(Profile, CutsAValueToTheBufferWithoutSplittingACharacter) {
  TempDir dir;
  const std::string path = dir.Write("game.ini", "[S]\r\nFont=ａｂｃ\r\n");  // two bytes each
  size_t length = 0;
  // Six bytes hold five and the closing zero. Two characters take four; the third would need bytes
  // five and six, so it is dropped whole.
  EXPECT_EQ(Get(path, "S", "Font", 6, &length), "ａｂ");
  EXPECT_EQ(length, 4u);
  EXPECT_EQ(Get(path, "S", "Font", 5, &length), "ａｂ");
  // One byte is left beside the closing zero, too little for a character of two.
  EXPECT_EQ(Get(path, "S", "Font", 2, &length), "");
  // The fallback is cut by the same limit: three letters and the closing zero.
  EXPECT_EQ(Get(path, "S", "Absent", 4, &length), "fal");
}

TEST(Profile, WritingChangesOnlyItsLineAndAddsWhatIsMissing) {
  // A rewritten line takes the caller's spelling of the key and loses its blanks, while the
  // section header stays as found: [sorvind] remains although SORVIND was asked for. Added lines
  // end in CR LF, and a last line without an end gets one first, or the new text would run on
  // behind it.
  struct Case {
    const char* what;
    const char* before;  // null: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
  } const cases[] = {
      {"a new file", nullptr, "SORVIND", "FullScreen", "0", "[SORVIND]\r\nFullScreen=0\r\n"},
      {"the key's line rewritten, comments, other sections and LF line ends kept",
       "; mine\n[Other]\nFullScreen=9\n[sorvind]\n  fullscreen = 1 \nSkipFrame=2\n", "SORVIND", "FullScreen", "0",
       "; mine\n[Other]\nFullScreen=9\n[sorvind]\nFullScreen=0\nSkipFrame=2\n"},
      {"a new key after the section's last setting, before its blank lines",
       "[SORVIND]\r\nA=1\r\n\r\n[Other]\r\nB=2\r\n", "SORVIND", "C", "3",
       "[SORVIND]\r\nA=1\r\nC=3\r\n\r\n[Other]\r\nB=2\r\n"},
      {"a new section at the end, after a last line without its line end", "[Other]\r\nB=2", "SORVIND", "C", "3",
       "[Other]\r\nB=2\r\n[SORVIND]\r\nC=3\r\n"},
      {"an empty section gets its first key", "[SORVIND]", "SORVIND", "C", "3", "[SORVIND]\r\nC=3\r\n"},
      {"a value ends at its first line break", nullptr, "S", "Font", "ＭＳ\r\nX=1", "[S]\r\nFont=ＭＳ\r\n"},
      {"an empty value", "[S]\r\nK=v\r\n", "S", "K", "", "[S]\r\nK=\r\n"},
  };
  for (const Case& c : cases) {
    // A new folder for each row, since the rows without a starting text need the file to be
    // absent.
    TempDir dir;
    const std::string path = dir.File("game.ini");
    if (c.before != nullptr) dir.Write("game.ini", c.before);
    EXPECT_TRUE(host::WriteProfileString(path.c_str(), c.section, c.key, c.value)) << c.what;
    EXPECT_EQ(ReadBack(path), c.after) << c.what;
    // No temporary file may stay beside the finished one.
    EXPECT_FALSE(std::ifstream(path + ".tmp").good()) << c.what;
  }
}

TEST(Profile, AFileTooLargeToReadIsNeitherReadNorWrittenOver) {
  TempDir dir;
  // Ten bytes over the limit. The setting stands at the very start, so reading just the part that
  // fits would find v; the fallback shows that the file is refused whole.
  const std::string large = "[S]\r\nK=v\r\n" + std::string(host::kMaxProfileSize, ';');
  const std::string path = dir.Write("large.ini", large);
  EXPECT_EQ(Get(path, "S", "K"), "fallback");
  EXPECT_FALSE(host::WriteProfileString(path.c_str(), "S", "K", "w"));
  EXPECT_EQ(ReadBack(path), large);

}

TEST(Directory, EntersAndMakesFoldersSpelledWithEitherSeparator) {
  TempDir dir;
  dir.MakeDir("a/b");
  const std::string file = dir.Write("a/file", "x");
  // Declared after the folder, so it is destroyed first, while the folder still exists.
  CurrentDir keep(dir.Path());
  EXPECT_TRUE(host::SetCurrentDirectory("a\\b"));
  // The current folder is a/b by now, so this makes a/save, which is looked up by its full path at
  // the end.
  EXPECT_TRUE(host::CreateDirectory("..\\save"));
  EXPECT_TRUE(host::CreateDirectory("../save"));  // already there
  // The name is taken by a plain file, which does not count as a folder already there.
  EXPECT_FALSE(host::CreateDirectory(file.c_str()));
  EXPECT_FALSE(host::SetCurrentDirectory(file.c_str()));
  EXPECT_FALSE(host::SetCurrentDirectory(""));
  struct stat info{};
  EXPECT_EQ(::stat(dir.File("a/save").c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
}

}  // namespace
