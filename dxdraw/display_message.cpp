/*
 * Formats the text, shows it and hands the result back, so a failing step can report and return in
 * one statement.
 */
#include "dxdraw/display_message.h"

#include <cstdarg>

#include "core/diagnostics.h"
#include "core/sjis.h"

uint32_t DisplayMessage(host::WindowHandle owner, uint32_t result, const char* format, ...) {
  char text[128];
  va_list args;
  va_start(args, format);
  SjisFormatV(text, sizeof text, format, args);
  va_end(args);
  MessageBoxPrintf(owner, "DirectDraw Initialize", "%s", text);
  return result;
}
