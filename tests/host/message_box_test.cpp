/*
 * Checks the message boxes used when no desktop is present: they answer at once instead of waiting
 * for a user. An answer comes from the installed backend if there is one, then from the queue,
 * then from the style's default button. The queue, the record of shown boxes and the backend
 * outlive a test, so each test leaves them empty or reset for the next.
 */
#include "host/message_box.h"

#include <gtest/gtest.h>

namespace {

using host::MessageBoxAnswer;
using host::MessageBoxButtons;
using host::MessageBoxIcon;
using host::MessageBoxStyle;

TEST(HeadlessMessageBox, AnswersTheDefaultButtonAndLogsOneLine) {
  struct Case {
    // The style's last number is the default button, counted from 0: YesNo with 1 answers No. A
    // number past the last button, such as 9 for OkCancel, falls back to the first.
    MessageBoxStyle style;
    MessageBoxAnswer expected;
  } const cases[] = {
      {{MessageBoxButtons::Ok, MessageBoxIcon::None, 0}, MessageBoxAnswer::Ok},
      {{MessageBoxButtons::AbortRetryIgnore, MessageBoxIcon::Error, 0}, MessageBoxAnswer::Abort},
      {{MessageBoxButtons::YesNo, MessageBoxIcon::Question, 1}, MessageBoxAnswer::No},
      {{MessageBoxButtons::YesNoCancel, MessageBoxIcon::None, 2}, MessageBoxAnswer::Cancel},
      {{MessageBoxButtons::OkCancel, MessageBoxIcon::None, 9}, MessageBoxAnswer::Ok},  // no such button
  };
  for (const Case& c : cases) EXPECT_EQ(host::ShowMessageBox(nullptr, "t", "c", c.style), c.expected);
  EXPECT_EQ(host::TakeShownMessageBoxes().size(), 5u);

  testing::internal::CaptureStderr();
  host::ShowMessageBox(nullptr, "一行目\n二行目", "エラー", MessageBoxStyle{});
  // The line break is written as a backslash and an n, which keeps the log to one line per box,
  // and the Shift-JIS arguments come out as UTF-8.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), u8"message box \"エラー\": 一行目\\n二行目 -> OK\n");
  host::TakeShownMessageBoxes();
}

TEST(HeadlessMessageBox, AnswersFromTheQueueInOrderAndKeepsWhatWasShown) {
  host::QueueMessageBoxAnswer(MessageBoxAnswer::Retry);
  host::QueueMessageBoxAnswer(MessageBoxAnswer::Ignore);
  const MessageBoxStyle style{MessageBoxButtons::AbortRetryIgnore, MessageBoxIcon::Error, 0};
  EXPECT_EQ(host::ShowMessageBox(nullptr, "first", "SORVIND", style), MessageBoxAnswer::Retry);
  EXPECT_EQ(host::ShowMessageBox(nullptr, "second", "SORVIND", style), MessageBoxAnswer::Ignore);
  // The queue is used up by now, so button 0 of the style answers.
  EXPECT_EQ(host::ShowMessageBox(nullptr, "third", "SORVIND", style), MessageBoxAnswer::Abort);

  const std::vector<host::ShownMessageBox> shown = host::TakeShownMessageBoxes();
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].text, "first");
  EXPECT_EQ(shown[1].caption, "SORVIND");
  EXPECT_EQ(shown[2].answer, MessageBoxAnswer::Abort);
  EXPECT_TRUE(host::TakeShownMessageBoxes().empty());
}

MessageBoxAnswer AlwaysNo(host::WindowHandle, const char*, const char*, const MessageBoxStyle&) {
  return MessageBoxAnswer::No;
}

TEST(HeadlessMessageBox, BackendTakesOverWhenInstalled) {
  host::SetMessageBoxBackend(&AlwaysNo);
  EXPECT_EQ(host::ShowMessageBox(nullptr, "t", "c", MessageBoxStyle{MessageBoxButtons::YesNo}),
            MessageBoxAnswer::No);
  // Without this, later boxes in the same process would go on answering No.
  host::SetMessageBoxBackend(nullptr);
  EXPECT_TRUE(host::TakeShownMessageBoxes().empty());
}

}  // namespace
