/*
 * Builds and takes down the window, display, node tree, task levels and input that a frame needs,
 * and feeds input in through the host's report calls. Posted actions travel in two parts: the
 * function waits in a locked queue while a window message, dispatched by the pump, tells the
 * window procedure to run the next one. Commands and characters that reach the procedure are
 * logged until a test takes them.
 */
#include "tests/game/frame_fixture.h"

#include <deque>
#include <mutex>

#include "core/act.h"
#include "game/display_objects.h"
#include "game/frame_step.h"
#include "game/frame_requests.h"
#include "game/input_state.h"
#include "game/main_window_globals.h"
#include "graphics/matrix_stack.h"
#include "host/input_device.h"
#include "host/window_events.h"
#include "platform/input.h"
#include "script/script_threads.h"

namespace {

constexpr uint32_t kRunAction = 0x8001;  // a message of the test's own: run the next posted action

std::mutex actions_lock;
std::deque<std::function<void()>> actions;
std::vector<std::string> window_log;

intptr_t FrameWindowProc(host::WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  switch (message) {
    case kRunAction: {
      // The action is moved out under the lock but run after it is released, so an action may
      // itself call Post without locking the mutex twice.
      std::function<void()> action;
      {
        std::lock_guard<std::mutex> hold(actions_lock);
        action = std::move(actions.front());
        actions.pop_front();
      }
      action();
      return 0;
    }
    case host::msg::kCommand:
      window_log.push_back("command " + std::to_string(host::LowWord(wparam)));
      return 0;
    case host::msg::kChar:
      window_log.push_back("char " + std::to_string(wparam));
      g_CharTyped = 1;
      return 0;
    default:
      return host::DefWindowProc(window, message, wparam, lparam);
  }
}

}  // namespace

void FrameFixture::SetUp() {
  // The static makes the registration happen once per process; later tests reuse the class and its
  // result.
  static const uint16_t registered = [] {
    host::WindowClassInfo info;
    info.procedure = FrameWindowProc;
    info.class_name = "FRAMETEST";
    return host::RegisterWindowClass(info);
  }();
  ASSERT_NE(registered, 0);
  window_ = host::CreateWindowEx(0, "FRAMETEST", "frame", host::style::kVisible, 100, 50, 800, 600, nullptr,
                                 nullptr, nullptr, nullptr);
  ASSERT_NE(window_, nullptr);
  host::ReportApplicationActivation(true);
  g_WindowHandle = window_;
  g_Accelerators = &accelerators_;

  MatrixStackInit(128);
  display_ = std::make_unique<Display>();
  g_Display = display_.get();
  InitACT();
  g_RootNode = new GroupNode;
  screen_ = new CountingScreen;
  g_RootNode->AddChild(screen_);
  g_Screen = screen_;

  ASSERT_EQ(InputInit(InputParams{}), 1);
  g_Input = InputState{};
  g_MenuRequest = g_QuitRequest = g_CharTyped = 0;
  g_AppActive = 1;
  g_DrawSpeed = 1;
  PumpMessages();  // the first paint of the new window
  // Whatever the window's creation logged is dropped, so a test starts with an empty log.
  window_log.clear();
}

void FrameFixture::TearDown() {
  ClearScriptThreads();
  host::ReleaseAllInput();
  g_Screen = nullptr;
  // Destroys the screen along with the root, which is why the borrowed g_Screen is cleared first.
  g_RootNode->Destroy();
  g_RootNode = nullptr;
  TermACT();
  MatrixStackFree();
  g_Display = nullptr;
  display_.reset();
  g_Accelerators = nullptr;
  g_WindowHandle = nullptr;
  host::DestroyWindow(window_);
  std::lock_guard<std::mutex> hold(actions_lock);
  // An action whose message was never dispatched would otherwise be run in the next test in place
  // of that test's own.
  actions.clear();
}

void FrameFixture::Post(std::function<void()> action) {
  {
    std::lock_guard<std::mutex> hold(actions_lock);
    // Queued before its message is posted, because the window procedure takes the front of the
    // queue without checking that there is one. One message stands for one action, in the order of
    // posting.
    actions.push_back(std::move(action));
  }
  host::PostMessage(window_, kRunAction, 0, 0);
}

void FrameFixture::Key(int scan, bool down, uint32_t code, char32_t character, uint32_t modifiers) {
  host::ReportKey(window_, host::KeyReport{code, static_cast<uint32_t>(scan), modifiers, character, down});
}

void FrameFixture::Button(int button, bool down) { host::ReportMouseButton(button, down); }

void FrameFixture::Pointer(int x, int y) { host::ReportPointerMove(window_, x, y); }

std::vector<std::string> FrameFixture::TakeWindowLog() {
  std::vector<std::string> taken;
  // The swap leaves the log empty, so each call answers only what came since the last.
  taken.swap(window_log);
  return taken;
}
