#pragma once

#include <cstdint>

#include "core/rect.h"
#include "host/window.h"

// An object bound to a window: the one window procedure of every class made by WindowClass finds the object
// in the window's property "CPP_CLASS" (set on kCreate, removed on kNcDestroy) and hands it each message.
// Messages before kCreate reach the default procedure. The object outlives its window.
class Window {
 public:
  Window() = default;
  // Destroys the window when it still exists.
  virtual ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Called on kCreate, once the object is bound, before WindowProc sees kCreate.
  virtual void OnCreate(const host::CreateInfo* info);
  virtual intptr_t WindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam);

  // Creates the window at the rectangle with the kept instance and this object as the creation parameter.
  host::WindowHandle Create(uint32_t ex_style, const char* class_name, const char* title, uint32_t style,
                            const RECT& rect, host::WindowHandle parent, host::MenuHandle menu);

  static intptr_t StaticWindowProc(host::WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);

  host::WindowHandle Handle() const { return handle_; }
  bool Destroyed() const { return destroyed_; }

 protected:
  host::WindowHandle handle_ = nullptr;  // null until kCreate
  bool destroyed_ = false;               // kDestroy was seen
};
