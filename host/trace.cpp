/*
 * Sends traces to stderr or, while a capture lives, to a list in memory; one mutex covers both
 * paths, so each trace is written whole.
 */
#include "host/trace.h"

#include <cstdio>
#include <mutex>

#include "host/encoding.h"

namespace host {
namespace {

struct TraceSink {
  std::mutex lock;
  bool capturing = false;
  std::vector<std::string> captured;
};

// Built on first use, so a trace from another file's static initialiser also finds a ready sink.
TraceSink& Sink() {
  static TraceSink sink;
  return sink;
}

}  // namespace

void WriteDebugOutput(const char* text) {
  if (text == nullptr) return;
  TraceSink& sink = Sink();
  std::lock_guard<std::mutex> hold(sink.lock);
  if (sink.capturing) {
    sink.captured.emplace_back(text);
    return;
  }
  const std::string utf8 = Cp932ToUtf8(text);
  std::fwrite(utf8.data(), 1, utf8.size(), stderr);
  std::fflush(stderr);
}

TraceCapture::TraceCapture() {
  TraceSink& sink = Sink();
  std::lock_guard<std::mutex> hold(sink.lock);
  sink.capturing = true;
  sink.captured.clear();
}

TraceCapture::~TraceCapture() {
  TraceSink& sink = Sink();
  std::lock_guard<std::mutex> hold(sink.lock);
  sink.capturing = false;
  sink.captured.clear();
}

std::vector<std::string> TraceCapture::Lines() const {
  TraceSink& sink = Sink();
  std::lock_guard<std::mutex> hold(sink.lock);
  return sink.captured;
}

// Takes no lock itself: Lines locks and returns a copy, and the mutex is not recursive.
std::string TraceCapture::Text() const {
  std::string all;
  for (const std::string& line : Lines()) all += line;
  return all;
}

}  // namespace host
