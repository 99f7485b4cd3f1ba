/*
 * Checks the objects beneath the script reader: commands and their arguments in the block pools,
 * error texts, string copying, the lookup of script files in an archive, and the character reader
 * itself. The tests work directly on TextScript and the free functions, without running a script.
 * Japanese texts are compared as bytes of code page 932, where each such character takes two.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/archive_folder.h"
#include "core/block_pools.h"
#include "core/ref_object.h"
#include "script/script_command.h"
#include "script/script_error_table.h"
#include "script/script_util.h"
#include "script/text_script.h"
#include "tests/support/temp_dir.h"

namespace {

size_t InUse(const BlockPool& pool) {
  size_t bytes = 0;
  pool.GetUsage(&bytes, nullptr, nullptr, nullptr);
  return bytes;
}

TEST(ScriptObjects, ACommandGivesItsArgumentsAndLinksBackToThePools) {
  // Taken before the script exists, so that the comparison after the scope measures only what the
  // script left behind.
  const size_t links_before = InUse(BlockPool12), args_before = InUse(BlockPool24);
  {
    TextScript script;
    script.SetLexText("\n\n\nx");
    for (int i = 0; i < 3; ++i) script.GetChar();
    for (int n = 0; n < 3000; ++n) {  // enough arguments to need a second block of each pool
      ScriptCommand* command = script.NewNode();
      EXPECT_EQ(command->Line(), 4);  // the reader's line when it was made
      EXPECT_EQ(command->Script(), nullptr);
      command->AddArg(MakeScriptArg(1, "BG01"));
      command->AddArg(MakeScriptArg(1, "2"));
      script.Insert(nullptr, command);
      EXPECT_EQ(command->Script(), &script);
    }
    const ScriptCommand* first = script.FirstCommand();
    EXPECT_STREQ(first->Arg(0), "BG01");
    EXPECT_STREQ(first->Arg(1), "2");
    EXPECT_EQ(first->Arg(2), nullptr);
    EXPECT_EQ(first->ArgCount(), 2);
    EXPECT_EQ(first->Arguments()->arg->kind, 1);
    EXPECT_TRUE(BlockPool12.Owns(first->Arguments()));
    EXPECT_TRUE(BlockPool24.Owns(first->Arguments()->arg));
    // Without growth here, the equality after the scope would prove nothing.
    EXPECT_GT(InUse(BlockPool12), links_before);
  }
  EXPECT_EQ(InUse(BlockPool12), links_before);
  EXPECT_EQ(InUse(BlockPool24), args_before);
}

TEST(ScriptObjects, ErrorTextsAreShiftJis) {
  // "0001: 不明" with 不 = 95 73 and 明 = 96 BE in code page 932.
  EXPECT_EQ(std::string(ScriptErrorTable[1], 10), "0001: \x95\x73\x96\xBE");
  EXPECT_STREQ(ScriptErrorText(15), ScriptErrorTable[15]);
  EXPECT_STREQ(ScriptErrorText(16), "0000: None");
  EXPECT_STREQ(ScriptErrorText(-1), "0000: None");
}

TEST(ScriptObjects, FormattedErrorsAreCutOnACharacterBoundary) {
  std::string label;
  for (int i = 0; i < 600; ++i) label += "あ";
  struct Case {
    const char* format;
    size_t length;
  };
  // One bracket and 511 characters make 1 + 511 x 2 = 1023 bytes, exactly the limit. With two
  // brackets that would be 1024, so only 510 characters fit: 2 + 510 x 2 = 1022.
  const Case cases[] = {
      {"[%s", 1023},   // the 1023rd byte ends a character
      {"[[%s", 1022},  // the 1023rd byte would be a lead byte: it goes too
      {"%d", 2},
  };
  for (const Case& c : cases) {
    TextScript::ScriptError2 error;
    // The format decides the type of the variadic argument, so the number needs a call of its own.
    if (std::strcmp(c.format, "%d") == 0) {
      FormatScriptError(error, 9, c.format, 42);
    } else {
      FormatScriptError(error, 9, c.format, label.c_str());
    }
    EXPECT_EQ(error.line, 9);
    EXPECT_EQ(std::strlen(error.text), c.length) << c.format;
  }
}

TEST(ScriptObjects, StrDupNStopsAtTheEndOfTheText) {
  struct Case {
    const char* text;
    int32_t n;
    const char* copy;
  };
  const Case cases[] = {{"abc", -1, "abc"}, {"abc", 2, "ab"}, {"abc", 0, ""}, {"abc", 1000, "abc"}, {"", 5, ""}};
  for (const Case& c : cases) EXPECT_STREQ(StrDupN(c.text, c.n).get(), c.copy) << c.text << " " << c.n;
}

TEST(ScriptObjects, ScriptFileExistsCopiesFoundNamesAndPaths) {
  TempDir dir;
  dir.Write("data/a.txt", "x");
  const RefPtr<Archive> archive(CreateFolderArchive(dir.File("data").c_str()));
  struct Case {
    const char* name;
    size_t capacity;
    int exists;
    const char* out;
  };
  // The lookup ignores case. A bare name is written out only when it is found, cut to capacity - 1
  // characters and a terminator, while a name with a slash or backslash is written out even when
  // it is not.
  const Case cases[] = {
      {"A.TXT", 64, 1, "A.TXT"},
      {"A.TXT", 3, 1, "A."},                 // cut to the output
      {"B.TXT", 64, 0, "untouched"},
      {"SUB\\B.TXT", 64, 0, "SUB\\B.TXT"},  // a path is copied in any case
      {"SUB/B.TXT", 64, 0, "SUB/B.TXT"},
      {"表.TXT", 64, 0, "untouched"},         // 表 is 95 5C: its trail byte is no separator
  };
  for (const Case& c : cases) {
    // The marker shows whether the function wrote at all.
    char out[64] = "untouched";
    EXPECT_EQ(ScriptFileExists(archive.get(), c.name, out, c.capacity), c.exists) << c.name;
    EXPECT_STREQ(out, c.out) << c.name;
  }
  EXPECT_EQ(ScriptFileExists(archive.get(), "A.TXT", nullptr, 0), 1);
}

TEST(ScriptObjects, TheReaderPushesBackAndCountsLines) {
  TextScript script;
  script.SetLexText("a\r\nb\rc");
  EXPECT_EQ(script.GetChar(), 'a');
  EXPECT_EQ(script.GetChar(), '\n');
  EXPECT_EQ(script.Line(), 2);
  // Pushing back a newline also takes back the line count, so that reading it again does not count
  // it twice.
  script.UngetChar('\n');
  EXPECT_EQ(script.Line(), 1);
  // Pushed-back characters stack: x lies over the newline and comes out first.
  script.UngetChar('x');
  EXPECT_EQ(script.GetChar(), 'x');
  EXPECT_EQ(script.GetChar(), '\n');
  EXPECT_EQ(script.GetChar(), 'b');
  script.SkipLine();
  EXPECT_EQ(script.Line(), 3);
  EXPECT_EQ(script.GetChar(), 'c');
  for (int i = 0; i < 3; ++i) EXPECT_EQ(script.GetChar(), 0);  // stays at the end
  script.SkipLine();
  EXPECT_EQ(script.Line(), 3);

  char word[4];
  script.SetLexText("ab_9@c!");
  // The failure shows that _ and 9 belong to a word, since ab alone would have fitted.
  EXPECT_EQ(script.ReadWord(word, sizeof word), -1);  // does not fit in 3 bytes
  script.SetLexText("ab!");
  EXPECT_EQ(script.ReadWord(word, sizeof word), 2);
  EXPECT_STREQ(word, "ab");
  EXPECT_EQ(script.GetChar(), '!');
}

}  // namespace
