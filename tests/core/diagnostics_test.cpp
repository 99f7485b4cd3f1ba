/*
 * Tests the assertion box, the debug trace and the formatted message box against a host layer that
 * records instead of showing. A test queues the answer a box will get, triggers the box, and then
 * takes the recorded boxes to check text, caption and style. Trace output is collected by a
 * TraceCapture, which has to exist before the first line is printed. Fixed length limits on the
 * texts are checked along the way.
 */
#include "core/diagnostics.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/message_box.h"
#include "host/trace.h"

namespace {

using host::MessageBoxAnswer;

// Taking the boxes also empties the record, so each call covers only what was shown since the last
// one. The size check does not stop the test, hence the default box when nothing was shown.
host::ShownMessageBox OnlyBoxShown() {
  std::vector<host::ShownMessageBox> shown = host::TakeShownMessageBoxes();
  EXPECT_EQ(shown.size(), 1u);
  return shown.empty() ? host::ShownMessageBox{} : shown[0];
}

// The thrown source and line are fixed at "misc" and 55. The file and line given to Assert appear
// only in the message, and a null note adds nothing to it.
TEST(AssertBox, AbortThrowsTheBoxTextFromMiscLine55) {
  host::QueueMessageBoxAnswer(MessageBoxAnswer::Abort);
  try {
    Assert("count > 0", "act", 77, nullptr);
    FAIL() << "Abort must throw";
  } catch (const ExceptionHandle& error) {
    EXPECT_STREQ(error.source, "misc");
    EXPECT_EQ(error.line, 55);
    EXPECT_EQ(error.type, 0);
    EXPECT_STREQ(error.message, "Assert(count > 0);\nFile act, line 77.");
  }
  const host::ShownMessageBox box = OnlyBoxShown();
  EXPECT_EQ(box.caption, "SORVIND");
  EXPECT_EQ(box.text, "Assert(count > 0);\nFile act, line 77.");
  EXPECT_EQ(box.style.buttons, host::MessageBoxButtons::AbortRetryIgnore);
  EXPECT_EQ(box.style.icon, host::MessageBoxIcon::Error);
}

TEST(AssertBox, RetryAndIgnoreGoOn) {
  // No debugger is attached under the tests: Retry must not stop the process.
  for (const MessageBoxAnswer answer : {MessageBoxAnswer::Retry, MessageBoxAnswer::Ignore}) {
    host::QueueMessageBoxAnswer(answer);
    EXPECT_NO_THROW(Assert("p != nullptr", "list", 9, "the note"));
    EXPECT_EQ(OnlyBoxShown().text, "Assert(p != nullptr);\nFile list, line 9.  the note");
  }
}

TEST(AssertBox, TextIsCutAt259Bytes) {
  const std::string long_note(400, 'n');
  host::QueueMessageBoxAnswer(MessageBoxAnswer::Ignore);
  // The text before the note takes 28 bytes, so 231 of the 400 note bytes fit within 259.
  Assert("x", "f", 1, long_note.c_str());
  EXPECT_EQ(OnlyBoxShown().text.size(), 259u);
}

TEST(AssertBox, MacroShowsTheBoxOnlyWhenTheConditionFails) {
  // One answer is enough: the ASSERT that holds shows no box and leaves it for the one that fails.
  host::QueueMessageBoxAnswer(MessageBoxAnswer::Ignore);
  const int zero = 0;
  ASSERT(zero == 0);
  EXPECT_TRUE(host::TakeShownMessageBoxes().empty());
  ASSERT(zero == 1);
  const std::string text = OnlyBoxShown().text;
  // Searching backwards from position 0 makes this a starts-with check. The line number stays
  // open, so the test survives edits that move the macro.
  EXPECT_EQ(text.rfind("Assert(zero == 1);\nFile tests/core/diagnostics_test.cpp, line ", 0), 0u) << text;
}

TEST(DebugTrace, LinesAreCutAt2047BytesAndNothingElseIsTouched) {
  host::TraceCapture capture;
  const std::string long_line(3000, 'q');
  DebugPrintf("%s", long_line.c_str());
  DebugPrintf("%s(%d): Compile Error: %s\n", "_start.txt", 12, "syntax error");
  const std::vector<std::string> lines = capture.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(2047, 'q'));
  // The trace keeps one entry per call, so this text stands apart although the cut line before it
  // has no newline.
  EXPECT_EQ(lines[1], "_start.txt(12): Compile Error: syntax error\n");
}

TEST(DebugTrace, ExceptionReportIsSixLines) {
  host::TraceCapture capture;
  DebugPrintException(ExceptionHandle().SetSource("archive", 300).Format(0, nullptr, "File not found '%s'.", "a"));
  const std::vector<std::string> lines = capture.Lines();
  ASSERT_EQ(lines.size(), 6u);
  EXPECT_EQ(lines[0], "Exception Error:\n");
  EXPECT_EQ(lines[1], "    Type: 0\n");
  EXPECT_EQ(lines[2], "  Source: archive\n");
  EXPECT_EQ(lines[3], "    Line: 300\n");
  // Only the label is compared; how the pointer itself is printed is left open.
  EXPECT_EQ(lines[4].rfind("     Ptr: ", 0), 0u);
  EXPECT_EQ(lines[5], " Message: File not found 'a'.\n");
}

TEST(MessageBoxPrintf, FormatsCutsAt1023AndShowsOkOnly) {
  // No answer is queued here, and the call still returns Ok.
  EXPECT_EQ(MessageBoxPrintf(nullptr, "エラー", "%s=%d", "StreamSize", 4), static_cast<int>(MessageBoxAnswer::Ok));
  host::ShownMessageBox box = OnlyBoxShown();
  EXPECT_EQ(box.caption, "エラー");
  EXPECT_EQ(box.text, "StreamSize=4");
  EXPECT_EQ(box.style.buttons, host::MessageBoxButtons::Ok);

  const std::string long_text(2000, 'z');
  MessageBoxPrintf(nullptr, "Error", "%s", long_text.c_str());
  EXPECT_EQ(OnlyBoxShown().text.size(), 1023u);
}

}  // namespace
