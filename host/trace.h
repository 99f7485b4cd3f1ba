#pragma once

#include <string>
#include <vector>

// The debugger output. A trace is one Shift-JIS text, written whole to stderr as UTF-8; traces from several
// threads never interleave.
namespace host {

void WriteDebugOutput(const char* text);

// Test seam: while one of these lives, traces are kept here (as given, in Shift-JIS) instead of reaching
// stderr. Captures do not nest.
class TraceCapture {
 public:
  TraceCapture();
  ~TraceCapture();
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  std::vector<std::string> Lines() const;
  std::string Text() const;  // every trace joined
};

}  // namespace host
