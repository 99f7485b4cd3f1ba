#pragma once

#include <atomic>
#include <string>
#include <thread>
#include <vector>

// For the tests of the real window, run by tests/support/run_gui_test: shell commands (xdotool, import) that
// run beside the message loop, and the screenshots import writes.

// A shell command run on a thread of its own, so that the message loop keeps going while xdotool or import
// wait for the window. Bounded: one that waits for something that never comes must not hang the test.
class ShellCommand {
 public:
  explicit ShellCommand(const std::string& line);
  ~ShellCommand();
  ShellCommand(const ShellCommand&) = delete;
  ShellCommand& operator=(const ShellCommand&) = delete;

  bool Done() const { return done_; }
  int Status() const { return status_; }

 private:
  std::atomic<bool> done_{false};
  std::atomic<int> status_{-1};
  std::thread thread_;
};

struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;  // 3 bytes a pixel, top row first

  const unsigned char* At(int x, int y) const { return &rgb[(static_cast<size_t>(y) * width + x) * 3]; }
};

// A binary PPM ("P6", 8 bits a sample), as `import -depth 8 ppm:<path>` writes it.
bool ReadPpm(const std::string& path, Screenshot* image);
