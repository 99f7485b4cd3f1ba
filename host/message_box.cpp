/*
 * Passes each message box to the backend when one is set, and otherwise answers it without waiting
 * for anybody. Headless answers come from the queue first and from the default button when that is
 * empty, and each such box is recorded until TakeShownMessageBoxes collects it. The backend
 * pointer, the queued answers and the record share one mutex.
 */
#include "host/message_box.h"

#include <cstdio>
#include <deque>
#include <mutex>

#include "host/encoding.h"

namespace host {
namespace {

struct HeadlessBoxes {
  std::mutex lock;
  MessageBoxBackend backend = nullptr;
  std::deque<MessageBoxAnswer> answers;
  std::vector<ShownMessageBox> shown;
};

HeadlessBoxes& Boxes() {
  static HeadlessBoxes boxes;
  return boxes;
}

// Keeps a logged box on one line: a line feed becomes a backslash and an n, and carriage returns
// are dropped.
std::string OneLine(const std::string& utf8) {
  std::string line;
  for (const char c : utf8) {
    if (c == '\n') {
      line += "\\n";
    } else if (c != '\r') {
      line += c;
    }
  }
  return line;
}

}  // namespace

std::vector<MessageBoxAnswer> ButtonsOf(MessageBoxButtons buttons) {
  using A = MessageBoxAnswer;
  switch (buttons) {
    case MessageBoxButtons::Ok: return {A::Ok};
    case MessageBoxButtons::OkCancel: return {A::Ok, A::Cancel};
    case MessageBoxButtons::AbortRetryIgnore: return {A::Abort, A::Retry, A::Ignore};
    case MessageBoxButtons::YesNoCancel: return {A::Yes, A::No, A::Cancel};
    case MessageBoxButtons::YesNo: return {A::Yes, A::No};
    case MessageBoxButtons::RetryCancel: return {A::Retry, A::Cancel};
  }
  // Reached only by a value outside the enum. The list must never be empty, since the headless
  // path falls back to its first entry.
  return {A::Ok};
}

const char* AnswerName(MessageBoxAnswer answer) {
  switch (answer) {
    case MessageBoxAnswer::Ok: return "OK";
    case MessageBoxAnswer::Cancel: return "Cancel";
    case MessageBoxAnswer::Abort: return "Abort";
    case MessageBoxAnswer::Retry: return "Retry";
    case MessageBoxAnswer::Ignore: return "Ignore";
    case MessageBoxAnswer::Yes: return "Yes";
    case MessageBoxAnswer::No: return "No";
  }
  return "?";
}

void SetMessageBoxBackend(MessageBoxBackend backend) {
  HeadlessBoxes& boxes = Boxes();
  std::lock_guard<std::mutex> hold(boxes.lock);
  boxes.backend = backend;
}

MessageBoxAnswer ShowMessageBox(WindowHandle owner, const char* text, const char* caption,
                                const MessageBoxStyle& style) {
  if (text == nullptr) text = "";
  if (caption == nullptr) caption = "";
  MessageBoxBackend backend = nullptr;
  {
    HeadlessBoxes& boxes = Boxes();
    std::lock_guard<std::mutex> hold(boxes.lock);
    // Copied so that the lock is gone before either call below. ShowHeadlessMessageBox takes the
    // same mutex, which one thread cannot lock twice.
    backend = boxes.backend;
  }
  // The box is modal: other threads may show boxes of their own meanwhile.
  if (backend != nullptr) return backend(owner, text, caption, style);
  return ShowHeadlessMessageBox(text, caption, style);
}

MessageBoxAnswer ShowHeadlessMessageBox(const char* text, const char* caption, const MessageBoxStyle& style) {
  if (text == nullptr) text = "";
  if (caption == nullptr) caption = "";
  HeadlessBoxes& boxes = Boxes();
  std::lock_guard<std::mutex> hold(boxes.lock);
  const std::vector<MessageBoxAnswer> allowed = ButtonsOf(style.buttons);
  // A negative index becomes a huge size_t and so also falls back to the first button. For YesNo,
  // 1 gives No, while 2 and -1 give Yes.
  const size_t index = static_cast<size_t>(style.default_button) < allowed.size()
                           ? static_cast<size_t>(style.default_button) : 0;
  MessageBoxAnswer answer = allowed[index];
  if (!boxes.answers.empty()) {
    answer = boxes.answers.front();
    boxes.answers.pop_front();
  }
  // The record keeps the bytes as given; the conversion to UTF-8 is for the log line only.
  boxes.shown.push_back(ShownMessageBox{caption, text, style, answer});
  std::fprintf(stderr, "message box \"%s\": %s -> %s\n", OneLine(Cp932ToUtf8(caption)).c_str(),
               OneLine(Cp932ToUtf8(text)).c_str(), AnswerName(answer));
  std::fflush(stderr);
  return answer;
}

// Answers are used in the order queued, one per headless box, and are not checked against the
// box's buttons. Those left over wait for later boxes.
void QueueMessageBoxAnswer(MessageBoxAnswer answer) {
  HeadlessBoxes& boxes = Boxes();
  std::lock_guard<std::mutex> hold(boxes.lock);
  boxes.answers.push_back(answer);
}

std::vector<ShownMessageBox> TakeShownMessageBoxes() {
  HeadlessBoxes& boxes = Boxes();
  std::lock_guard<std::mutex> hold(boxes.lock);
  std::vector<ShownMessageBox> shown;
  // The swap empties the record, so each box is reported once.
  shown.swap(boxes.shown);
  return shown;
}

}  // namespace host
