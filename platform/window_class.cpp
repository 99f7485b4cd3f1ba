/*
 * Fills a window class record with defaults and registers it. Init replaces the whole record, so
 * changes to its fields must come after it; a null class name becomes an empty one.
 */
#include "platform/window_class.h"

#include "platform/instance_handle.h"
#include "platform/window.h"

void WindowClass::Init(const char* class_name) {
  info = host::WindowClassInfo{};
  info.style = host::class_style::kHRedraw | host::class_style::kVRedraw;
  info.procedure = &Window::StaticWindowProc;
  info.instance = GetInstanceHandle();
  info.icon = 0;
  info.small_icon = 0;
  info.cursor = host::PointerShape::Arrow;
  info.background = host::StockBrush::White;
  info.class_name = class_name != nullptr ? class_name : "";
}

uint16_t WindowClass::Register() { return host::RegisterWindowClass(info); }
