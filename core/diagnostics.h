#pragma once

#include "core/exception_handle.h"
#include "host/window_handle.h"

// The assertion box "Assert(%s);\nFile %s, line %d." captioned "SORVIND" with Abort, Retry and Ignore.
// Abort throws (source "misc", line 55, the box text as message); Retry stops in the debugger when one is
// attached and returns; Ignore returns. Callers test their condition and call it only when it failed.
void Assert(const char* expression, const char* file, int line, const char* note);

#define ASSERT(expression) \
  ((expression) ? static_cast<void>(0) : Assert(#expression, __FILE__, __LINE__, nullptr))
#define ASSERT_NOTE(expression, note) \
  ((expression) ? static_cast<void>(0) : Assert(#expression, __FILE__, __LINE__, (note)))

// A trace line to the debugger output, cut at 2047 bytes. The caller writes the line end.
void DebugPrintf(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The six "Exception Error:" trace lines of an error that ends a run.
void DebugPrintException(const ExceptionHandle& error);

// A box with only an OK button, its text cut at 1023 bytes. Answers the button chosen (always OK).
int MessageBoxPrintf(host::WindowHandle owner, const char* caption, const char* format, ...)
    __attribute__((format(printf, 3, 4)));
