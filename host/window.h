#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/menu.h"
#include "host/module.h"
#include "host/rect.h"
#include "host/window_handle.h"

// Windows and their messages. A window belongs to a registered class whose procedure receives every message
// of the window; the procedure runs only on the calling thread's stack, from CreateWindowEx, DestroyWindow,
// SendMessage and DispatchMessage, never from inside the window system. Everything the window system
// reports (activation, exposure, pointer, keys, close requests, menu choices) is queued, and the program
// takes it with PeekMessage. Two backends keep this contract: the desktop (GTK) and headless, where tests
// report the events themselves (host/window_events.h). Texts are Shift-JIS.
namespace host {

// Message numbers and their parameters, numbered as the program's window procedures expect them.
namespace msg {
constexpr uint32_t kCreate = 0x0001;       // lparam: const CreateInfo*; answer -1 to refuse the window
constexpr uint32_t kDestroy = 0x0002;
constexpr uint32_t kActivate = 0x0006;     // wparam low word: kInactive, kActive or kClickActive
constexpr uint32_t kPaint = 0x000F;        // the window has an invalid part: BeginPaint/EndPaint validate it
constexpr uint32_t kClose = 0x0010;        // the player asks to close; the default procedure destroys
constexpr uint32_t kActivateApp = 0x001C;  // wparam: 1 the program became active, 0 it stopped being
constexpr uint32_t kSetCursor = 0x0020;    // never queued: the window system shows the class cursor itself
constexpr uint32_t kNcCreate = 0x0081;     // before kCreate, same lparam; answer 0 to refuse the window
constexpr uint32_t kNcDestroy = 0x0082;    // the last message of a window
constexpr uint32_t kKeyDown = 0x0100;      // wparam: key code (host::key); lparam: see KeyLparam
constexpr uint32_t kKeyUp = 0x0101;
constexpr uint32_t kChar = 0x0102;         // wparam: one byte of the Shift-JIS text the key typed
constexpr uint32_t kSysKeyDown = 0x0104;   // a key with Alt held, or Alt or F10 itself
constexpr uint32_t kSysKeyUp = 0x0105;
constexpr uint32_t kSysChar = 0x0106;
constexpr uint32_t kCommand = 0x0111;      // wparam: low word the command id, high word 0 menu / 1 accelerator
constexpr uint32_t kMouseMove = 0x0200;    // lparam: low word x, high word y (client, signed 16 bits); in
                                           // full screen the nearest pixel of the frame
}  // namespace msg

constexpr uint32_t kInactive = 0;
constexpr uint32_t kActive = 1;
constexpr uint32_t kClickActive = 2;

constexpr uint32_t LowWord(uintptr_t value) { return static_cast<uint32_t>(value & 0xFFFF); }
constexpr uint32_t HighWord(uintptr_t value) { return static_cast<uint32_t>((value >> 16) & 0xFFFF); }
constexpr intptr_t PointLparam(int x, int y) {
  return static_cast<intptr_t>((static_cast<uint32_t>(static_cast<uint16_t>(y)) << 16) | static_cast<uint16_t>(x));
}
// The signed client coordinates of a pointer message.
constexpr int LparamX(intptr_t lparam) { return static_cast<int16_t>(lparam & 0xFFFF); }
constexpr int LparamY(intptr_t lparam) { return static_cast<int16_t>((lparam >> 16) & 0xFFFF); }

// Held modifiers, as key messages carry them.
namespace modifier {
constexpr uint32_t kShift = 0x1;
constexpr uint32_t kControl = 0x2;
constexpr uint32_t kAlt = 0x4;
}  // namespace modifier

// Window styles (the bits the program passes at creation).
namespace style {
constexpr uint32_t kPopup = 0x80000000u;
constexpr uint32_t kVisible = 0x10000000u;
constexpr uint32_t kCaption = 0x00C00000u;
constexpr uint32_t kSysMenu = 0x00080000u;
constexpr uint32_t kThickFrame = 0x00040000u;  // resizable
constexpr uint32_t kMinimizeBox = 0x00020000u;
constexpr uint32_t kMaximizeBox = 0x00010000u;
}  // namespace style

// How SetWindowPos places a window.
namespace place {
constexpr uint32_t kNoSize = 0x0001;     // keep the size, take only the corner
constexpr uint32_t kNoMove = 0x0002;     // keep the corner, take only the size
constexpr uint32_t kTopmost = 0x0004;    // above every window that is not topmost
constexpr uint32_t kNoTopmost = 0x0008;  // among the others again
constexpr uint32_t kShow = 0x0040;
}  // namespace place

// Class styles.
namespace class_style {
constexpr uint32_t kVRedraw = 0x0001;
constexpr uint32_t kHRedraw = 0x0002;
constexpr uint32_t kOwnDc = 0x0020;
}  // namespace class_style

enum class PointerShape { Hidden, Arrow };
enum class StockBrush { White, Black };

using WindowProcedure = intptr_t (*)(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);

struct WindowClassInfo {
  uint32_t style = 0;
  WindowProcedure procedure = nullptr;
  InstanceHandle instance = nullptr;
  int icon = 0;        // resource id; 0 the application icon
  int small_icon = 0;
  PointerShape cursor = PointerShape::Arrow;
  StockBrush background = StockBrush::White;  // what the client shows where nothing was painted
  std::string menu_name;                      // empty: no class menu
  std::string class_name;
};

// What kNcCreate and kCreate carry.
struct CreateInfo {
  void* param = nullptr;  // the creation parameter given to CreateWindowEx
  InstanceHandle instance = nullptr;
  MenuHandle menu = nullptr;
  WindowHandle parent = nullptr;
  Rect rect;  // as given
  uint32_t style = 0;
  uint32_t ex_style = 0;
  const char* title = "";
  const char* class_name = "";
};

// A message taken from the queue.
struct Message {
  WindowHandle window = nullptr;
  uint32_t message = 0;
  uintptr_t wparam = 0;
  intptr_t lparam = 0;
  uint32_t time = 0;       // host::TimeGetTime when it was queued
  uint32_t modifiers = 0;  // key messages: host::modifier bits held
  char32_t character = 0;  // key-down messages: the character the key types, 0 if none
};

// Answers the class atom (nonzero), or 0 when the name is empty or taken or there is no procedure.
uint16_t RegisterWindowClass(const WindowClassInfo& info);

// Runs kNcCreate (object not yet known to anyone) then kCreate through the class procedure and answers the
// window, or null when the class is unknown or a procedure refused (the window is then destroyed again with
// kDestroy and kNcDestroy). A window's rectangle is its client area: the frame, caption and menu bar that the
// window system adds lie outside it. With style::kVisible the window is shown at once.
WindowHandle CreateWindowEx(uint32_t ex_style, const char* class_name, const char* title, uint32_t style, int x,
                            int y, int width, int height, WindowHandle parent, MenuHandle menu,
                            InstanceHandle instance, void* param);
// Sends kDestroy then kNcDestroy, destroys the attached menu, drops the window's queued messages.
bool DestroyWindow(WindowHandle window);
bool IsWindow(WindowHandle window);
// A window of the class exists, in this program or (on the desktop) in another one on the same display.
bool WindowClassInUse(const char* class_name);

intptr_t DefWindowProc(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);

// Named values kept with a window.
bool SetProp(WindowHandle window, const char* name, void* value);
void* GetProp(WindowHandle window, const char* name);
void* RemoveProp(WindowHandle window, const char* name);

void ShowWindow(WindowHandle window, bool show);
bool IsWindowVisible(WindowHandle window);
void SetForegroundWindow(WindowHandle window);
void SetFocus(WindowHandle window);
// Sends kPaint at once when the window has an invalid part.
void UpdateWindow(WindowHandle window);

// The client rectangle: (0, 0, width, height), in full screen too.
Rect GetClientRect(WindowHandle window);
// The client area in desktop coordinates; in full screen its corner is where the letterboxed frame shows,
// and the size stays the client size.
Rect GetWindowRect(WindowHandle window);
// Windows are placed and sized by their client area, so the window rectangle of a client rectangle is the
// same rectangle whatever the style and menu.
Rect AdjustWindowRectEx(const Rect& client, uint32_t style, bool menu, uint32_t ex_style);
// The desktop's rectangle (its primary monitor).
Rect DesktopRect();

struct MonitorInfo {
  Rect area;             // in desktop coordinates
  std::string name;      // what the window system calls it (UTF-8), may be empty
  int refresh_rate = 0;  // Hz, 0 when unknown
};
// Every monitor of the desktop, the primary one first; never empty.
std::vector<MonitorInfo> Monitors();

// The styles a window was made with or last given. A popup shows no frame and no caption; a thick frame
// lets the player resize it. The visible bit always tells whether it is shown, whatever is set.
uint32_t GetWindowStyle(WindowHandle window);
uint32_t GetWindowExStyle(WindowHandle window);
bool SetWindowStyles(WindowHandle window, uint32_t style, uint32_t ex_style);
// Moves the client area to the rectangle's corner and gives it the rectangle's size (host::place flags). A
// window in full screen takes the place for when it is windowed again.
bool SetWindowPos(WindowHandle window, const Rect& rect, uint32_t flags);
// Shown on the whole of a monitor, by the display (host/display_device.h).
bool IsFullScreen(WindowHandle window);

// Attaching shows the menu bar above the client area; null detaches it (the window keeps no reference).
// A menu is attached to one window at a time.
bool SetMenu(WindowHandle window, MenuHandle menu);
MenuHandle GetMenu(WindowHandle window);
void DrawMenuBar(WindowHandle window);

// Painting. Invalid parts accumulate into one rectangle; kPaint comes when nothing else waits in the queue.
struct PaintInfo {
  Rect rect;  // the part to paint, in client coordinates
};
void InvalidateRect(WindowHandle window, const Rect* rect);  // null: the whole client area
bool BeginPaint(WindowHandle window, PaintInfo* paint);     // validates the window
void EndPaint(WindowHandle window, const PaintInfo& paint);

// The queue. Posting is allowed from any thread; everything else belongs to the main thread.
bool PostMessage(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);
intptr_t SendMessage(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);
// Lets the window system deliver what it has (never blocking), then takes the oldest queued message; kPaint
// only when nothing else waits. False when there is nothing.
bool PeekMessage(Message* message);
// Blocks until a message waits or the milliseconds pass; answers whether one waits.
bool WaitMessage(uint32_t timeout_ms);
intptr_t DispatchMessage(const Message& message);
// Queues kChar (kSysChar with Alt) with the Shift-JIS bytes of a key-down's character, one message per byte.
void TranslateMessage(const Message& message);

// The pointer in desktop coordinates, and in a window's client coordinates. In full screen the desktop
// position maps back through the scaling; a position in the bands beside the frame lies outside the client
// rectangle.
bool GetCursorPos(Point* point);
bool ScreenToClient(WindowHandle window, Point* point);

}  // namespace host
