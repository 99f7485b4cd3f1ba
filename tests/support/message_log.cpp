/*
 * Provides test windows that write their messages to one shared log, and two loops that empty the
 * message queue. DispatchAll passes each message to its window and so adds to the log, while
 * TakeAll only collects them.
 */
#include "tests/support/message_log.h"

namespace {

intptr_t LoggingProcedure(host::WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  // Logged before the default handling, so that messages sent from within it come later in the
  // log.
  MessageLog().push_back(LoggedMessage{window, message, wparam, lparam});
  return host::DefWindowProc(window, message, wparam, lparam);
}

}  // namespace

void RegisterLoggingClass(const char* class_name) {
  host::WindowClassInfo info;
  info.class_name = class_name;
  info.procedure = &LoggingProcedure;
  host::RegisterWindowClass(info);
}

std::vector<LoggedMessage>& MessageLog() {
  static std::vector<LoggedMessage> log;
  return log;
}

std::vector<uint32_t> TakeLoggedNumbers() {
  std::vector<uint32_t> numbers;
  for (const LoggedMessage& logged : MessageLog()) numbers.push_back(logged.message);
  MessageLog().clear();
  return numbers;
}

host::WindowHandle CreateLoggingWindow(const char* class_name, host::MenuHandle menu) {
  // The class has to exist before a window can be created by its name.
  RegisterLoggingClass(class_name);
  return host::CreateWindowEx(0, class_name, "test", host::style::kVisible | host::style::kCaption, 100, 50, 800, 600,
                              nullptr, menu, nullptr, nullptr);
}

std::vector<host::Message> DispatchAll() {
  std::vector<host::Message> taken;
  host::Message message;
  // A paint that is never validated would come back for ever.
  for (int guard = 0; guard < 1000 && host::PeekMessage(&message); ++guard) {
    taken.push_back(message);
    host::DispatchMessage(message);
  }
  return taken;
}

std::vector<host::Message> TakeAll() {
  std::vector<host::Message> taken;
  host::Message message;
  for (int guard = 0; guard < 1000 && host::PeekMessage(&message); ++guard) {
    if (message.message == host::msg::kPaint) {
      host::PaintInfo paint;
      // Nothing is dispatched here, so without this call the same paint would come back until the
      // guard stops the loop.
      host::BeginPaint(message.window, &paint);
    }
    taken.push_back(message);
  }
  return taken;
}
