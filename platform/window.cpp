/*
 * Ties window messages to a Window object. Create passes the object as the creation parameter,
 * StaticWindowProc stores it as a window property when kCreate arrives, and later messages look it
 * up there and go to its virtual WindowProc. Messages that find no object get the default
 * handling.
 */
#include "platform/window.h"

#include "platform/instance_handle.h"

namespace {

constexpr const char* kObjectProperty = "CPP_CLASS";

}  // namespace

Window::~Window() {
  // Derived parts are already gone here, so messages sent during this destruction reach Window's
  // own WindowProc.
  if (!destroyed_ && host::IsWindow(handle_)) host::DestroyWindow(handle_);
}

void Window::OnCreate(const host::CreateInfo*) {}

intptr_t Window::WindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  return host::DefWindowProc(handle_, message, wparam, lparam);
}

host::WindowHandle Window::Create(uint32_t ex_style, const char* class_name, const char* title, uint32_t style,
                                  const RECT& rect, host::WindowHandle parent, host::MenuHandle menu) {
  handle_ = host::CreateWindowEx(ex_style, class_name, title, style, rect.left, rect.top, RectWidth(rect),
                                 RectHeight(rect), parent, menu, GetInstanceHandle(), this);
  return handle_;
}

intptr_t Window::StaticWindowProc(host::WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  if (message == host::msg::kCreate) {
    const auto* info = reinterpret_cast<const host::CreateInfo*>(lparam);
    auto* object = static_cast<Window*>(info->param);
    if (object == nullptr) return host::DefWindowProc(window, message, wparam, lparam);
    // Set before OnCreate, which may use Handle() while Create has not yet returned.
    object->handle_ = window;
    host::SetProp(window, kObjectProperty, object);
    object->OnCreate(info);
    return object->WindowProc(message, wparam, lparam);
  }
  auto* object = static_cast<Window*>(host::GetProp(window, kObjectProperty));
  // The object was fetched above, so it still receives this message after the property is removed.
  if (message == host::msg::kNcDestroy) host::RemoveProp(window, kObjectProperty);
  if (object == nullptr) return host::DefWindowProc(window, message, wparam, lparam);
  if (message == host::msg::kDestroy) object->destroyed_ = true;
  return object->WindowProc(message, wparam, lparam);
}
