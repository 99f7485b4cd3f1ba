/*
 * Checks where debug output goes: into a TraceCapture while one is alive, otherwise to stderr. The
 * capture keeps one entry for each write, in order, and must hold up when many threads write at
 * once.
 */
#include "host/trace.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Trace, CaptureKeepsEachTraceWhole) {
  host::TraceCapture capture;
  host::WriteDebugOutput("one\n");
  host::WriteDebugOutput("表\n");
  EXPECT_EQ(capture.Lines(), (std::vector<std::string>{"one\n", "表\n"}));
  EXPECT_EQ(capture.Text(), "one\n表\n");
}

TEST(Trace, TracesFromManyThreadsNeverInterleave) {
  host::TraceCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t) {
    threads.emplace_back([t] {
      const std::string line(100, static_cast<char>('a' + t));
      for (int i = 0; i < 200; ++i) host::WriteDebugOutput((line + "\n").c_str());
    });
  }
  for (std::thread& thread : threads) thread.join();
  const std::vector<std::string> lines = capture.Lines();
  ASSERT_EQ(lines.size(), 1600u);
  for (const std::string& line : lines) {
    // 100 letters and the newline make 101, and 8 threads of 200 writes make 1600 lines. If the
    // first character unlike line[0] is at 100, no other thread's letter got in.
    ASSERT_EQ(line.size(), 101u);
    EXPECT_EQ(line.find_first_not_of(line[0]), 100u) << line;
  }
}

TEST(Trace, WithoutCaptureGoesToStderrAsUtf8) {
  testing::internal::CaptureStderr();
  host::WriteDebugOutput("表示\n");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), u8"表示\n");
}

}  // namespace
