#pragma once

namespace host {

// A window of the host's window system. Only host/ knows what it holds; null means no window (the desktop).
struct NativeWindow;
using WindowHandle = NativeWindow*;

}  // namespace host
