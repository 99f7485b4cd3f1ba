/*
 * Brings up a real window for a GUI test and reads back pictures of the screen. StartDesktop comes
 * first; OpenGameWindow then creates the window and pumps messages until it is mapped and active.
 * A failed assertion in either just returns from it, so the calling test goes on unless it checks
 * for a fatal failure. ShellCommand runs a tool on a second thread meanwhile, and ReadPpm turns a
 * picture file into a Screenshot.
 */
#include "tests/support/real_window.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include <gtest/gtest.h>

#include "host/gtk/desktop.h"
#include "host/gtk/test_support.h"
#include "host/window.h"
#include "platform/window_class.h"

namespace {

constexpr uint32_t kGameStyle = 0x10CA0000;  // visible, caption, system menu, minimise box

}  // namespace

void StartDesktop() {
  ASSERT_TRUE(host::UseDesktop()) << "no display";
  ASSERT_TRUE(host::gtk::WaitForWindowManager(10000)) << "no window manager";
}

void OpenGameWindow(Window& window, host::MenuHandle menu, const PumpUntilFunction& pump_until) {
  WindowClass window_class;
  window_class.Init("SORVIND");
  window_class.info.style |= host::class_style::kOwnDc;
  window_class.info.background = host::StockBrush::Black;
  window_class.Register();

  const host::Rect desktop = host::DesktopRect();
  const int cx = (desktop.left + desktop.right) / 2;
  const int cy = (desktop.top + desktop.bottom) / 2;
  // An 800 × 600 client area: on a 1920 × 1080 desktop the centre is (960, 540) and the client
  // runs from (560, 240) to (1360, 840). Create gets the larger rectangle with frame, caption and
  // menu added.
  const RECT client{cx - 400, cy - 300, cx + 400, cy + 300};
  window.Create(0, "SORVIND", "Sorvind", kGameStyle, host::AdjustWindowRectEx(client, kGameStyle, true, 0), nullptr,
                menu);
  ASSERT_NE(window.Handle(), nullptr);
  host::SetForegroundWindow(window.Handle());
  ASSERT_TRUE(pump_until([&] { return host::gtk::IsMapped(window.Handle()); })) << "never mapped";
  // Without focus of its own accord the window is activated through xdotool. Messages are still
  // pumped while the command runs, and leaving the block joins its thread.
  if (!pump_until([&] { return host::gtk::IsActive(window.Handle()); })) {
    ShellCommand activate("xdotool windowactivate --sync " + XWindowId(window.Handle()));
    ASSERT_TRUE(pump_until([&] { return host::gtk::IsActive(window.Handle()); })) << "never active";
  }
}

std::string XWindowId(host::WindowHandle window) { return std::to_string(host::gtk::XWindowOf(window)); }

ShellCommand::ShellCommand(const std::string& line)
    : thread_([this, line] {
        // The status is stored before done_, so whoever sees Done() true also reads the final
        // status. It is what std::system returns, not the bare exit code.
        status_ = std::system(("timeout 20 " + line).c_str());
        done_ = true;
      }) {}

ShellCommand::~ShellCommand() { thread_.join(); }

bool ReadPpm(const std::string& path, Screenshot* image) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  size_t at = 0;
  // Answers the next decimal number of the header, skipping blanks and # comments, or 0 when no
  // digit follows.
  const auto number = [&]() {
    for (;;) {
      while (at < bytes.size() && std::isspace(static_cast<unsigned char>(bytes[at]))) ++at;
      if (at < bytes.size() && bytes[at] == '#') {
        while (at < bytes.size() && bytes[at] != '\n') ++at;
        continue;
      }
      break;
    }
    int value = 0;
    while (at < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[at]))) value = value * 10 + (bytes[at++] - '0');
    return value;
  };
  if (bytes.compare(0, 2, "P6") != 0) return false;
  at = 2;
  image->width = number();
  image->height = number();
  if (number() != 255) return false;
  ++at;  // the one blank after the header
  const size_t size = static_cast<size_t>(image->width) * static_cast<size_t>(image->height) * 3;
  // A file with too few pixel bytes is refused; bytes after the picture are ignored.
  if (bytes.size() < at + size) return false;
  image->rgb.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                    bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
  return true;
}
