#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/menu.h"
#include "platform/window.h"

// For the tests of the real window, run by tests/support/run_gui_test: the desktop and the game's window as
// start-up makes them, shell commands (xdotool, import) that run beside the message loop, and the
// screenshots import writes.

// Installs the desktop and waits for the window manager (gtest assertions: for SetUpTestSuite).
void StartDesktop();

// Pumps the test's messages until the condition holds or a while has passed; answers the condition.
using PumpUntilFunction = std::function<bool(const std::function<bool()>& condition)>;

// The game's window as start-up makes it: class "SORVIND" on black, caption and menu, the client area
// centred on the desktop; shown, mapped and active (gtest assertions).
void OpenGameWindow(Window& window, host::MenuHandle menu, const PumpUntilFunction& pump_until);

// The X window of the window's toplevel, as xdotool and import name it.
std::string XWindowId(host::WindowHandle window);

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
