#pragma once

#include <gtk/gtk.h>

#include <memory>

#include "host/window_backend.h"

// Inside the GTK backend: what shows one window. The toplevel holds a vertical box with the menu bar (while a
// menu is attached) over the client area, a drawing area of the client size.
namespace host {
namespace gtk {

class MenuBarView;

struct GtkWindowRecord {
  WindowHandle window = nullptr;
  GtkWidget* toplevel = nullptr;
  GtkWidget* box = nullptr;
  GtkWidget* client = nullptr;
  std::unique_ptr<MenuBarView> bar;
  // Redraws the program asked for itself (presenting a frame): the draw handler repaints them without
  // reporting them as exposed, or every paint would ask for another.
  cairo_region_t* own_redraws = nullptr;
};

GtkWindowRecord* RecordOf(WindowHandle window);
// The toplevel of a window, or null (headless, or no such window).
GtkWindow* ToplevelOf(WindowHandle window);

// Queues a redraw of a client rectangle that the window does not report as exposed.
void QueueOwnRedraw(WindowHandle window, const Rect& rect);

// Runs a callback body so that no exception leaves it (the window system's stack is below).
template <typename Body>
void Guarded(const char* where, Body&& body) noexcept {
  try {
    body();
  } catch (...) {
    g_printerr("host: an exception reached the GTK callback %s; dropped\n", where);
  }
}

}  // namespace gtk
}  // namespace host
