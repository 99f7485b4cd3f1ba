#pragma once

#include <string>
#include <vector>

#include "host/window_handle.h"

// Message boxes. A box blocks until it is answered and answers the button chosen. Texts are Shift-JIS.
namespace host {

enum class MessageBoxButtons { Ok, OkCancel, AbortRetryIgnore, YesNoCancel, YesNo, RetryCancel };
enum class MessageBoxIcon { None, Error, Warning, Question, Information };
enum class MessageBoxAnswer { Ok = 1, Cancel = 2, Abort = 3, Retry = 4, Ignore = 5, Yes = 6, No = 7 };

struct MessageBoxStyle {
  MessageBoxButtons buttons = MessageBoxButtons::Ok;
  MessageBoxIcon icon = MessageBoxIcon::None;
  int default_button = 0;  // index of the default button in the set, from 0
};

// The answers of each button set, in order.
std::vector<MessageBoxAnswer> ButtonsOf(MessageBoxButtons buttons);

MessageBoxAnswer ShowMessageBox(WindowHandle owner, const char* text, const char* caption,
                                const MessageBoxStyle& style);

// A desktop backend shows boxes for real. Without one (headless), a box is written to stderr as one line,
// `message box "<caption>": <text> -> <answer>`, and answered from the queue below, else by its default button.
using MessageBoxBackend = MessageBoxAnswer (*)(WindowHandle owner, const char* text, const char* caption,
                                               const MessageBoxStyle& style);
void SetMessageBoxBackend(MessageBoxBackend backend);
// The headless policy itself, for a backend that cannot show a box (from a thread other than its own).
MessageBoxAnswer ShowHeadlessMessageBox(const char* text, const char* caption, const MessageBoxStyle& style);

// Test seams of the headless policy.
struct ShownMessageBox {
  std::string caption;  // Shift-JIS, as given
  std::string text;
  MessageBoxStyle style;
  MessageBoxAnswer answer;
};
void QueueMessageBoxAnswer(MessageBoxAnswer answer);
std::vector<ShownMessageBox> TakeShownMessageBoxes();

const char* AnswerName(MessageBoxAnswer answer);

}  // namespace host
