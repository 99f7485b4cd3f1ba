/*
 * Keeps the program's windows and window classes and gives them message-driven behaviour on top of
 * a backend that does the real display work. The address of a record doubles as the window's
 * handle, and functions taking a handle look it up among the live records first. State changes go
 * into the record before the backend is told, because the backend receives the record itself.
 * Window procedures are called directly and may destroy their own window, so code that continues
 * after such a call must check the handle again. Nothing here locks the shared state.
 */
#include "host/window.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "host/window_backend.h"
#include "host/rect.h"

namespace host {
namespace {

struct RegisteredClass {
  WindowClassInfo info;
  uint16_t atom = 0;
};

struct Windows {
  std::vector<RegisteredClass> classes;
  // Owned through pointers so that records keep their addresses, and handles stay valid, when the
  // vector grows.
  std::vector<std::unique_ptr<NativeWindow>> live;
};

Windows& State() {
  static Windows windows;
  return windows;
}

// The result points into the class vector, so registering another class may invalidate it.
// CreateWindowEx copies what it needs before it runs any procedure.
const RegisteredClass* FindClass(const char* name) {
  if (name == nullptr) return nullptr;
  for (const RegisteredClass& c : State().classes)
    if (c.info.class_name == name) return &c;
  return nullptr;
}

bool Empty(const Rect& r) { return r.right <= r.left || r.bottom <= r.top; }

// An empty overlap comes back as all zeros, whatever the inputs were.
Rect Clip(const Rect& r, const Rect& to) {
  Rect out{std::max(r.left, to.left), std::max(r.top, to.top), std::min(r.right, to.right),
           std::min(r.bottom, to.bottom)};
  return Empty(out) ? Rect{} : out;
}

// The smallest rectangle around both: {10,10,20,20} and {30,5,40,15} give {10,5,40,20}. Empty
// inputs are skipped, or a zero rectangle would stretch the result to the origin.
Rect Union(const Rect& a, const Rect& b) {
  if (Empty(a)) return b;
  if (Empty(b)) return a;
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

Rect ClientOf(const NativeWindow& window) {
  return Rect{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
}

// The procedure may destroy the window, after which the reference passed in is dead.
intptr_t Call(NativeWindow& window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  return window.procedure(&window, message, wparam, lparam);
}

// Runs the destroy messages and frees the window; the record must be live. A window refused by kNcCreate
// never existed for its procedure, so it gets only kNcDestroy.
void Tear(NativeWindow& window, bool created) {
  // Set before the messages, so a DestroyWindow call from within the procedure returns false
  // instead of tearing the window down twice.
  window.destroying = true;
  if (created) Call(window, msg::kDestroy, 0, 0);
  Call(window, msg::kNcDestroy, 0, 0);
  // Read only after the messages, since the procedure may have changed the menu. The links are cut
  // on both sides before the menu is destroyed along with its window.
  if (MenuHandle menu = window.menu) {
    window.menu = nullptr;
    menu->SetAttachedWindow(nullptr);
    DestroyMenu(menu);
  }
  Backend().Destroy(window);
  std::vector<std::unique_ptr<NativeWindow>>& live = State().live;
  // Frees the record, so it comes last; the window reference must not be used afterwards.
  live.erase(std::find_if(live.begin(), live.end(), [&](const auto& w) { return w.get() == &window; }));
}

}  // namespace

// Compares addresses without reading through the handle, so the handle of a freed window can be
// passed in and yields null.
NativeWindow* WindowRecord(WindowHandle window) {
  if (window == nullptr) return nullptr;
  for (const std::unique_ptr<NativeWindow>& live : State().live)
    if (live.get() == window) return live.get();
  return nullptr;
}

// Returns a copy, so the caller can destroy windows while walking it, but should check each handle
// with IsWindow before use.
std::vector<WindowHandle> LiveWindows() {
  std::vector<WindowHandle> windows;
  for (const std::unique_ptr<NativeWindow>& live : State().live) windows.push_back(live.get());
  return windows;
}

// Returns 0 for an unnamed class, one without a procedure, or a name already taken. Classes are
// never removed, so counting up from 0xC000 gives unique atoms: the third class gets 0xC002.
uint16_t RegisterWindowClass(const WindowClassInfo& info) {
  if (info.class_name.empty() || info.procedure == nullptr || FindClass(info.class_name.c_str()) != nullptr) return 0;
  Windows& state = State();
  const uint16_t atom = static_cast<uint16_t>(0xC000 + state.classes.size());
  state.classes.push_back(RegisteredClass{info, atom});
  return atom;
}

WindowHandle CreateWindowEx(uint32_t ex_style, const char* class_name, const char* title, uint32_t style, int x,
                            int y, int width, int height, WindowHandle parent, MenuHandle menu,
                            InstanceHandle instance, void* param) {
  const RegisteredClass* registered = FindClass(class_name);
  if (registered == nullptr) return nullptr;
  // A submenu, or a menu already attached to a window, is ignored and creation goes on without it.
  // SetMenu refuses such a menu instead.
  if (menu != nullptr && (menu->Parent() != nullptr || menu->AttachedWindow() != nullptr)) menu = nullptr;

  auto owned = std::make_unique<NativeWindow>();
  NativeWindow& window = *owned;
  window.class_name = registered->info.class_name;
  window.procedure = registered->info.procedure;
  window.instance = instance;
  window.background = registered->info.background;
  window.cursor = registered->info.cursor;
  window.title = title != nullptr ? title : "";
  window.style = style;
  window.ex_style = ex_style;
  window.rect = Rect{x, y, x + std::max(width, 0), y + std::max(height, 0)};
  window.parent = parent;
  // Listed before any message is sent, so the procedure can already use the handle. Moving the
  // pointer does not move the record, so the reference stays good.
  State().live.push_back(std::move(owned));
  Backend().Create(window);
  if (menu != nullptr) {
    window.menu = menu;
    menu->SetAttachedWindow(&window);
    Backend().MenuAttached(window);
  }

  // Lives on this stack frame and points at strings inside the record, so a procedure may read it
  // only during the create messages.
  CreateInfo info;
  info.param = param;
  info.instance = instance;
  info.menu = menu;
  info.parent = parent;
  info.rect = window.rect;
  info.style = style;
  info.ex_style = ex_style;
  info.title = window.title.c_str();
  info.class_name = window.class_name.c_str();
  const intptr_t create_lparam = reinterpret_cast<intptr_t>(&info);
  // Kept as a plain address for the checks below, when the record itself may be gone.
  const WindowHandle handle = &window;
  const bool refused = Call(window, msg::kNcCreate, 0, create_lparam) == 0;
  // A procedure may also destroy the window itself while it is being created.
  if (!IsWindow(handle)) return nullptr;
  // A refused window never gets kCreate. If kCreate returns -1, the window did exist for its
  // procedure, so Tear sends both destroy messages.
  if (refused || Call(window, msg::kCreate, 0, create_lparam) == -1) {
    if (IsWindow(handle)) Tear(window, !refused);
    DropQueued(handle);
    return nullptr;
  }
  // The procedure may have destroyed the window in kCreate and still reported success.
  if (!IsWindow(handle)) return nullptr;
  // The record starts out not visible even when the style has the bit, so ShowWindow sees a real
  // change and tells the backend.
  if ((style & style::kVisible) != 0) ShowWindow(handle, true);
  return handle;
}

bool DestroyWindow(WindowHandle handle) {
  NativeWindow* window = WindowRecord(handle);
  if (window == nullptr || window->destroying) return false;
  Tear(*window, true);
  DropQueued(handle);
  return true;
}

bool IsWindow(WindowHandle window) { return WindowRecord(window) != nullptr; }

// The program's own live windows are searched first; the backend is asked only when none matches.
bool WindowClassInUse(const char* class_name) {
  if (class_name == nullptr) return false;
  for (const std::unique_ptr<NativeWindow>& live : State().live)
    if (live->class_name == class_name) return true;
  return Backend().ClassInUseElsewhere(class_name);
}

// Anything unhandled returns 0, which for kCreate means success, as only -1 fails there; kNcCreate
// needs its nonzero answer for creation to go on.
intptr_t DefWindowProc(WindowHandle window, uint32_t message, uintptr_t, intptr_t) {
  switch (message) {
    case msg::kNcCreate:
      return 1;
    case msg::kClose:
      DestroyWindow(window);
      return 0;
    case msg::kPaint: {
      // Beginning the paint clears the invalid area; without that the window would still count as
      // needing paint.
      PaintInfo paint;
      BeginPaint(window, &paint);
      EndPaint(window, paint);
      return 0;
    }
    case msg::kSetCursor:
      return 1;  // the backend shows the class cursor
    default:
      return 0;
  }
}

// Replaces the value of an existing name, so a name occurs once per window. The value is a bare
// pointer that the window never frees.
bool SetProp(WindowHandle handle, const char* name, void* value) {
  NativeWindow* window = WindowRecord(handle);
  if (window == nullptr || name == nullptr) return false;
  for (auto& prop : window->props) {
    if (prop.first == name) {
      prop.second = value;
      return true;
    }
  }
  window->props.emplace_back(name, value);
  return true;
}

// Null means either that the property is missing or that null was stored.
void* GetProp(WindowHandle handle, const char* name) {
  const NativeWindow* window = WindowRecord(handle);
  if (window == nullptr || name == nullptr) return nullptr;
  for (const auto& prop : window->props)
    if (prop.first == name) return prop.second;
  return nullptr;
}

// Hands the stored pointer back, so the caller can release what it refers to.
void* RemoveProp(WindowHandle handle, const char* name) {
  NativeWindow* window = WindowRecord(handle);
  if (window == nullptr || name == nullptr) return nullptr;
  auto& props = window->props;
  const auto it = std::find_if(props.begin(), props.end(), [&](const auto& prop) { return prop.first == name; });
  if (it == props.end()) return nullptr;
  void* value = it->second;
  props.erase(it);
  return value;
}

void ShowWindow(WindowHandle handle, bool show) {
  NativeWindow* window = WindowRecord(handle);
  // Returns early when nothing changes, which also avoids a needless repaint.
  if (window == nullptr || window->visible == show) return;
  window->visible = show;
  // The style bit mirrors visible, so GetWindowStyle agrees with IsWindowVisible.
  if (show) window->style |= style::kVisible; else window->style &= ~style::kVisible;
  Backend().Show(*window, show);
  if (show) InvalidateRect(handle, nullptr);
}

bool IsWindowVisible(WindowHandle handle) {
  const NativeWindow* window = WindowRecord(handle);
  return window != nullptr && window->visible;
}

void SetForegroundWindow(WindowHandle handle) {
  if (NativeWindow* window = WindowRecord(handle)) Backend().Raise(*window);
}

void SetFocus(WindowHandle handle) {
  if (NativeWindow* window = WindowRecord(handle)) Backend().Focus(*window);
}

// Calls the procedure at once rather than waiting, but only if something is invalid. The area is
// cleared by BeginPaint, not here.
void UpdateWindow(WindowHandle handle) {
  NativeWindow* window = WindowRecord(handle);
  if (window == nullptr || Empty(window->invalid)) return;
  Call(*window, msg::kPaint, 0, 0);
}

Rect GetClientRect(WindowHandle handle) {
  const NativeWindow* window = WindowRecord(handle);
  return window == nullptr ? Rect{} : ClientOf(*window);
}

// The position is where the picture appears on the desktop, but the size is the window's own,
// without the letterbox scaling.
Rect GetWindowRect(WindowHandle handle) {
  const NativeWindow* window = WindowRecord(handle);
  if (window == nullptr) return Rect{};
  const Rect shown = LetterboxOf(*window).shown;
  return Rect{shown.left, shown.top, shown.left + window->rect.right - window->rect.left,
              shown.top + window->rect.bottom - window->rect.top};
}

Letterbox LetterboxOf(const NativeWindow& window) {
  const Rect client = ClientOf(window);
  // The client rectangle starts at 0,0, so its right and bottom are the width and height.
  return FitLetterbox(client.right, client.bottom, Backend().ClientArea(window));
}

// Windows have no frame in this model, so the outer rectangle equals the client one whatever the
// styles or menu.
Rect AdjustWindowRectEx(const Rect& client, uint32_t, bool, uint32_t) { return client; }

// Uses the first monitor, so the backend must report at least one.
Rect DesktopRect() { return Backend().Monitors().front().area; }

std::vector<MonitorInfo> Monitors() { return Backend().Monitors(); }

uint32_t GetWindowStyle(WindowHandle handle) {
  const NativeWindow* window = WindowRecord(handle);
  return window == nullptr ? 0 : window->style;
}

uint32_t GetWindowExStyle(WindowHandle handle) {
  const NativeWindow* window = WindowRecord(handle);
  return window == nullptr ? 0 : window->ex_style;
}

bool SetWindowStyles(WindowHandle handle, uint32_t style, uint32_t ex_style) {
  NativeWindow* window = WindowRecord(handle);
  if (window == nullptr) return false;
  // The visible bit comes from the record and not from the caller, so changing styles can neither
  // show nor hide the window.
  window->style = (style & ~style::kVisible) | (window->visible ? style::kVisible : 0);
  window->ex_style = ex_style;
  Backend().StyleChanged(*window);
  return true;
}

bool SetWindowPos(WindowHandle handle, const Rect& rect, uint32_t flags) {
  NativeWindow* window = WindowRecord(handle);
  if (window == nullptr) return false;
  Rect placed = window->rect;
  if ((flags & place::kNoMove) == 0) {
    // The far edges shift by the same distance, and must do so before left and top are
    // overwritten: moving {10,10,110,60} to 30,10 gives {30,10,130,60}.
    placed.right += rect.left - placed.left;
    placed.bottom += rect.top - placed.top;
    placed.left = rect.left;
    placed.top = rect.top;
  }
  if ((flags & place::kNoSize) == 0) {
    // Measured from the position already moved, so one call can move and resize. Negative sizes
    // become 0.
    placed.right = placed.left + std::max(rect.right - rect.left, 0);
    placed.bottom = placed.top + std::max(rect.bottom - rect.top, 0);
  }
  // Only a new size needs a full repaint; a pure move keeps the content.
  const bool resized = placed.right - placed.left != window->rect.right - window->rect.left ||
                       placed.bottom - placed.top != window->rect.bottom - window->rect.top;
  window->rect = placed;
  if ((flags & place::kTopmost) != 0) window->topmost = true;
  // Checked second, so it wins if both flags are given.
  if ((flags & place::kNoTopmost) != 0) window->topmost = false;
  Backend().Placed(*window);
  if (resized) InvalidateRect(handle, nullptr);
  if ((flags & place::kShow) != 0) ShowWindow(handle, true);
  return true;
}

bool IsFullScreen(WindowHandle handle) {
  const NativeWindow* window = WindowRecord(handle);
  return window != nullptr && window->full_screen;
}

bool SetFullScreen(WindowHandle handle, bool full_screen, int monitor) {
  NativeWindow* window = WindowRecord(handle);
  if (window == nullptr) return false;
  const int monitors = static_cast<int>(Backend().Monitors().size());
  // An unknown monitor number falls back to the first.
  if (monitor < 0 || monitor >= monitors) monitor = 0;
  // The monitor only matters in full screen: a windowed window asked to stay windowed returns here
  // even with another number.
  if (window->full_screen == full_screen && (!full_screen || window->monitor == monitor)) return true;
  window->full_screen = full_screen;
  window->monitor = monitor;
  Backend().FullScreenChanged(*window);
  InvalidateRect(handle, nullptr);
  return true;
}

bool SetMenu(WindowHandle handle, MenuHandle menu) {
  NativeWindow* window = WindowRecord(handle);
  if (window == nullptr) return false;
  if (menu != nullptr && (menu->Parent() != nullptr || (menu->AttachedWindow() != nullptr &&
                                                         menu->AttachedWindow() != handle)))
    return false;
  if (window->menu == menu) return true;
  // The old menu is detached but not destroyed, so it is the caller's again; only the menu still
  // attached at destruction goes with the window.
  if (window->menu != nullptr) window->menu->SetAttachedWindow(nullptr);
  window->menu = menu;
  if (menu != nullptr) menu->SetAttachedWindow(handle);
  Backend().MenuAttached(*window);
  return true;
}

MenuHandle GetMenu(WindowHandle handle) {
  const NativeWindow* window = WindowRecord(handle);
  return window == nullptr ? nullptr : window->menu;
}

void DrawMenuBar(WindowHandle handle) {
  NativeWindow* window = WindowRecord(handle);
  if (window != nullptr && window->menu != nullptr) Backend().MenuChanged(*window);
}

// A null rectangle means the whole client area. Areas add up as one bounding box until BeginPaint
// takes them, so the painted part may be larger than the parts asked for.
void InvalidateRect(WindowHandle handle, const Rect* rect) {
  NativeWindow* window = WindowRecord(handle);
  if (window == nullptr) return;
  const Rect client = ClientOf(*window);
  window->invalid = Union(window->invalid, Clip(rect != nullptr ? *rect : client, client));
  if (!Empty(window->invalid)) Backend().Wake();
}

// Hands over the invalid area and empties it at once, so anything invalidated during painting is
// kept for the next paint. The rectangle may be empty.
bool BeginPaint(WindowHandle handle, PaintInfo* paint) {
  NativeWindow* window = WindowRecord(handle);
  if (window == nullptr || paint == nullptr) return false;
  paint->rect = window->invalid;
  window->invalid = Rect{};
  return true;
}

// Has nothing to finish, because BeginPaint already cleared the invalid area.
void EndPaint(WindowHandle, const PaintInfo&) {}

bool GetCursorPos(Point* point) { return point != nullptr && Backend().CursorPos(point); }

// Converts in place through the letterbox, so the result is in the window's own client coordinates
// whatever size it is shown at.
bool ScreenToClient(WindowHandle handle, Point* point) {
  const NativeWindow* window = WindowRecord(handle);
  if (window == nullptr || point == nullptr) return false;
  *point = DesktopToClient(LetterboxOf(*window), *point);
  return true;
}

}  // namespace host
