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
  // Redraws the program asked for itself (presenting a frame), in drawing-area pixels: the draw handler
  // repaints them without reporting them as exposed, or every paint would ask for another.
  cairo_region_t* own_redraws = nullptr;
  // Every pixel presented to the window, at client size (made by the first present); the draw handler
  // repaints from it, scaled in full screen.
  cairo_surface_t* frame = nullptr;
  // What the window manager last said: shown full screen (asked for or not yet left).
  bool shown_full_screen = false;
  // A place given and not taken yet: it waits until the window is windowed and the window manager settled.
  bool place_pending = false;
  guint settle_timer = 0;
  // The pointer's last desktop position, for the mouse's relative movement.
  bool pointer_known = false;
  Point pointer;
};

GtkWindowRecord* RecordOf(WindowHandle window);
// The toplevel of a window, or null (headless, or no such window).
GtkWindow* ToplevelOf(WindowHandle window);

// Queues a redraw of a client rectangle that the window does not report as exposed.
void QueueOwnRedraw(WindowHandle window, const Rect& rect);

// Where the client area shows inside the drawing area (pixel for pixel windowed, letterboxed in full screen).
Letterbox DrawingLetterbox(const GtkWindowRecord& record);

// Another toplevel of the program (a dialog, a message box): while it is active the program is, and when
// it stops being, the program may have stopped being active too.
void WatchActivation(GtkWidget* toplevel);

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
