/*
 * Formats messages into fixed buffers on the stack and passes them to a message box or to the
 * debugger output. Assert alone can end in a throw; its other answers return to the caller, which
 * then carries on past the failed condition.
 */
#include "core/diagnostics.h"

#include <cstdarg>

#include "core/sjis.h"
#include "core/window_handle.h"
#include "host/debugger.h"
#include "host/message_box.h"
#include "host/trace.h"

void Assert(const char* expression, const char* file, int line, const char* note) {
  char text[260];
  if (note != nullptr) {
    SjisFormat(text, sizeof text, "Assert(%s);\nFile %s, line %d.  %s", expression, file, line, note);
  } else {
    SjisFormat(text, sizeof text, "Assert(%s);\nFile %s, line %d.", expression, file, line);
  }
  const host::MessageBoxStyle style{host::MessageBoxButtons::AbortRetryIgnore, host::MessageBoxIcon::Error, 0};
  switch (host::ShowMessageBox(g_WindowHandle, text, "SORVIND", style)) {
    case host::MessageBoxAnswer::Abort:
      // The text goes through "%s" because an expression such as a % b would otherwise be read as
      // a conversion. The box text can reach 259 bytes and the record's message 255, so a long one
      // is cut a second time here.
      throw ExceptionHandle().SetSource("misc", 55).Format(0, nullptr, "%s", text);
    case host::MessageBoxAnswer::Retry:
      host::BreakIntoDebugger();
      return;
    // Ignore lands here, and so does any answer other than Abort and Retry.
    default:
      return;
  }
}

void DebugPrintf(const char* format, ...) {
  // Local, not shared: the sound thread traces too.
  char line[2048];
  va_list args;
  va_start(args, format);
  SjisFormatV(line, sizeof line, format, args);
  va_end(args);
  host::WriteDebugOutput(line);
}

// Each field is a separate trace call, so lines from another thread may fall between them.
void DebugPrintException(const ExceptionHandle& error) {
  DebugPrintf("Exception Error:\n");
  DebugPrintf("    Type: %d\n", error.type);
  DebugPrintf("  Source: %s\n", error.source);
  DebugPrintf("    Line: %d\n", error.line);
  DebugPrintf("     Ptr: %p\n", error.pointer);
  DebugPrintf(" Message: %s\n", error.message);
}

int MessageBoxPrintf(host::WindowHandle owner, const char* caption, const char* format, ...) {
  char text[1024];
  va_list args;
  va_start(args, format);
  SjisFormatV(text, sizeof text, format, args);
  va_end(args);
  const host::MessageBoxStyle style{};
  return static_cast<int>(host::ShowMessageBox(owner, text, caption, style));
}
