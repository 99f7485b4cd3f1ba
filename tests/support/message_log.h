#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/window.h"

// Tests of windows: a class whose procedure logs every message it receives (then answers as the default
// procedure does), and helpers to drain the queue.
struct LoggedMessage {
  host::WindowHandle window = nullptr;
  uint32_t message = 0;
  uintptr_t wparam = 0;
  intptr_t lparam = 0;

  bool operator==(const LoggedMessage& other) const {
    return window == other.window && message == other.message && wparam == other.wparam && lparam == other.lparam;
  }
};

// Registers (once) a logging class of this name; every logging class shares one log.
void RegisterLoggingClass(const char* class_name);
std::vector<LoggedMessage>& MessageLog();
// The message numbers of the log, in order, and the log emptied.
std::vector<uint32_t> TakeLoggedNumbers();

// A shown logging window of 800x600 at (100, 50).
host::WindowHandle CreateLoggingWindow(const char* class_name, host::MenuHandle menu = nullptr);

// Takes and dispatches everything queued (paints included, so a procedure must validate); answers the
// messages taken, in order.
std::vector<host::Message> DispatchAll();
// Takes everything queued without dispatching it (paints validated, so that they do not come back).
std::vector<host::Message> TakeAll();
