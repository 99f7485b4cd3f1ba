/*
 * Checks how a command line is cut into tokens, including those read from response files named
 * with "@". ReadAll calls Next until it gives null and gathers the tokens; a hook turns the
 * reader's ending of the program into an exception, so that a missing file can be tested too. On
 * that base come a table of exact cases, random arguments quoted and read back, and the program's
 * own command line.
 */
#include "platform/arg_reader.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <utility>
#include <vector>

#include "host/command_line.h"
#include "host/message_box.h"
#include "host/process.h"
#include "tests/support/temp_dir.h"

namespace {

// Carries the exit code from the hook to the catch in ReadAll.
struct Exited {
  int code;
};

// While it lives, an exit throws instead of ending the test program. The destructor takes the hook
// away however the scope is left, so later tests are not affected.
struct ExitCatcher {
  ExitCatcher() {
    host::SetExitHook([](int code) { throw Exited{code}; });
  }
  ~ExitCatcher() { host::SetExitHook(nullptr); }
};

// Every token of the text; -1 or the exit code the reader ended the program with.
std::vector<std::string> ReadAll(const std::string& text, int* exit_code) {
  // Made before the reader, so the hook is in place for whatever the reader does and is removed
  // after it.
  ExitCatcher catcher;
  std::vector<std::string> tokens;
  *exit_code = -1;
  ArgReader reader(text.c_str());
  try {
    while (const char* token = reader.Next()) tokens.emplace_back(token);
    EXPECT_EQ(reader.Next(), nullptr) << "the end stays the end";
  } catch (const Exited& exited) {
    *exit_code = exited.code;
  }
  // Tokens read before an exit are kept: "x @{dir}/missing y" gives {"x"} and code 1.
  return tokens;
}

std::string Replace(std::string text, const std::string& what, const std::string& with) {
  // The search goes on behind the inserted text, so a replacement that contains `what` is not
  // replaced again.
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
  return text;
}

TEST(ArgReader, SplitsTheCommandLineAndItsResponseFiles) {
  const std::string x300(300, 'x');
  const std::string x255(255, 'x');
  // The lengths lie around the limit of 255 bytes. A double-byte character after 254 would end at
  // 256 and is dropped whole; after 253 it ends at 255 and stays.
  const std::string x254(254, 'x');
  const std::string x253(253, 'x');
  // The two bytes in front put the CRs at offsets 3, 6, 9 and so on. A read of 1024 bytes, for
  // example, ends at offset 1023, which is a CR, and its LF opens the next read.
  std::string many_lines = "b ";
  std::vector<std::string> many_tokens = {"b"};
  for (int i = 0; i < 2000; ++i) {
    many_lines += "a\r\n";  // one of them has its CR at the end of a read and its LF at the start of the next
    many_tokens.push_back("a");
  }
  struct Case {
    std::string text;  // "{dir}" stands for the folder of the files
    std::vector<std::pair<std::string, std::string>> files;
    std::vector<std::string> tokens;
    int exit_code;
    const char* what;
  } const cases[] = {
      {"a \"b c\"d", {}, {"a", "b cd"}, -1, "quoted and bare parts join"},
      {"\\\"x a\\b", {}, {"\"x", "a\\b"}, -1, "backslash before a quote, before a letter"},
      {"a\\\\\"b c\"", {}, {"a\\\"b", "c"}, -1, "a backslash before \\\" stays"},
      {"\"a\\\"b", {}, {"a\\b"}, -1, "inside quotes a backslash is itself"},
      {"a \"\" b x\"\"y", {}, {"a", "", "b", "xy"}, -1, "two quotes: an empty part"},
      {"\"open part  ", {}, {"open part  "}, -1, "an unclosed part runs to the end"},
      {"a\tb", {}, {"a", "b"}, -1, "tabs separate"},
      {"", {}, {}, -1, "empty text"},
      {" \t  ", {}, {}, -1, "only blanks and tabs"},
      {x300 + " next", {}, {x255, "next"}, -1, "cut at 255 bytes, the rest skipped"},
      {x254 + "表yz", {}, {x254}, -1, "a cut never splits a double-byte character"},
      {x253 + "表", {}, {x253 + "表"}, -1, "a character that ends at 255 bytes stays"},
      {"@{dir}/r -W", {{"r", "-A\n-S\n"}}, {"-A", "-S", "-W"}, -1, "a response file stands for its tokens"},
      {"@{dir}/r", {{"r", "-A\r\n\"two words\r\n-S\r\n"}}, {"-A", "two words", "-S"}, -1,
       "CR LF ends a line, and a quoted part with it"},
      {"@{dir}/r", {{"r", "a\rb"}}, {"a\rb"}, -1, "a lone CR is a character"},
      {"@{dir}/r", {{"r", many_lines}}, many_tokens, -1, "CR LF across two reads of a long file"},
      {"@{dir}/r", {{"r", "\"a b\" c\\\"d\n\n  \"e\nf"}}, {"a b", "c\"d", "e", "f"}, -1,
       "the same rules in files; a newline ends a quoted part"},
      {"@{dir}/r z", {{"r", "@{dir}/r"}}, {"@{dir}/r", "z"}, -1, "files do not nest"},
      {"@{dir}/empty z", {{"empty", ""}}, {"z"}, -1, "an empty file gives nothing"},
      {"@{dir}/r", {{"r", x300}}, {x255}, -1, "cut in files too"},
      {"x @{dir}/missing y", {}, {"x"}, 1, "a missing file ends the program"},
  };
  for (const Case& c : cases) {
    // A new folder for each case, so no case finds a file of another.
    TempDir dir;
    for (const auto& file : c.files) dir.Write(file.first, Replace(file.second, "{dir}", dir.Path()));
    // Drops boxes shown earlier, so those counted below belong to this case.
    host::TakeShownMessageBoxes();
    int exit_code = 0;
    const std::vector<std::string> tokens = ReadAll(Replace(c.text, "{dir}", dir.Path()), &exit_code);
    std::vector<std::string> expected;
    // Expected tokens can name the folder too: a nested "@{dir}/r" comes back as text.
    for (const std::string& token : c.tokens) expected.push_back(Replace(token, "{dir}", dir.Path()));
    EXPECT_EQ(tokens, expected) << c.what;
    EXPECT_EQ(exit_code, c.exit_code) << c.what;

    const std::vector<host::ShownMessageBox> boxes = host::TakeShownMessageBoxes();
    // Stops on a wrong count, because boxes[0] is read next.
    ASSERT_EQ(boxes.size(), c.exit_code == 1 ? 1u : 0u) << c.what;
    if (boxes.empty()) continue;
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, "File not found '" + dir.Path() + "/missing'");
    EXPECT_EQ(boxes[0].style.icon, host::MessageBoxIcon::Warning);
    EXPECT_EQ(boxes[0].style.buttons, host::MessageBoxButtons::Ok);
  }
}

// Any arguments, quoted into a command line, read back as they were.
TEST(ArgReader, ReadsBackEveryQuotedArgument) {
  // In Shift-JIS the second byte of both ソ and 表 is 0x5C, the backslash. Code that looked at
  // single bytes would take it for an escape.
  const std::vector<std::string> pieces = {"a", "Z", " ", "\t", "\"", "\\", "\\\\", "ソ", "表", "-", "@"};
  // A fixed seed gives the same arguments on each run, so a failure can be repeated.
  std::mt19937 random(18);
  for (int round = 0; round < 500; ++round) {
    std::vector<std::string> arguments;
    std::string line;
    const int count = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < count; ++i) {
      std::string argument;
      // Lengths run from 0 to 7. An empty argument has to survive as well, which works only if it
      // is quoted.
      const int length = static_cast<int>(random() % 8);
      for (int j = 0; j < length; ++j) argument += pieces[random() % pieces.size()];
      if (!argument.empty() && argument[0] == '@') argument[0] = '+';  // "@" names a response file
      arguments.push_back(argument);
      line += (i == 0 ? "" : " ") + host::QuoteArgument(argument);
    }
    int exit_code = 0;
    EXPECT_EQ(ReadAll(line, &exit_code), arguments) << line;
  }
}

TEST(ArgReader, ReadsTheProgramsCommandLine) {
  // The first entry does not reach the command line; the program's own path takes its place, so
  // five entries still give five tokens.
  const char* argv[] = {"ignored", "a b", "", "-W", u8"日本\"語"};
  host::SetProgramArguments(5, argv);
  int exit_code = 0;
  const std::vector<std::string> tokens = ReadAll(host::GetCommandLine(), &exit_code);
  ASSERT_EQ(tokens.size(), 5u);
  EXPECT_EQ(tokens[0], host::ProgramPath()) << "the program's full path comes first";
  EXPECT_EQ(tokens[0].substr(tokens[0].rfind('/') + 1), "platform_tests");
  EXPECT_EQ(host::ProgramDirectory() + "platform_tests", tokens[0]);
  EXPECT_EQ(tokens[1], "a b");
  EXPECT_EQ(tokens[2], "");
  EXPECT_EQ(tokens[3], "-W");
  EXPECT_EQ(tokens[4], "日本\"語") << "as Shift-JIS";
  // The arguments are shared by the whole program, and these pointers end with the test.
  host::SetProgramArguments(0, nullptr);
}

}  // namespace
