/*
 * Reads the state of a window's GTK widgets for tests and runs the GLib main loop while they wait.
 * The window queries look up the record by handle on each call and answer false, zero or a default
 * rectangle when there is none. Widget state follows from processed events, so a test pumps
 * between an action and the query that checks it.
 */
#include "host/gtk/test_support.h"

#include <gtk/gtk.h>

#include <cstring>

#include "host/gtk/gtk_window.h"
#include "host/gtk/menu_bar_view.h"

// Last: X11's headers define macros (None, CursorShape) that would clash with names above.
#include <gdk/gdkx.h>

namespace host {
namespace gtk {
namespace {

// Leaves the rectangle untouched when it answers false.
bool ScreenRectOf(GtkWidget* widget, Rect* rect) {
  if (widget == nullptr || !gtk_widget_get_mapped(widget)) return false;
  GdkWindow* window = gtk_widget_get_window(widget);
  if (window == nullptr) return false;
  gint x = 0;
  gint y = 0;
  gdk_window_get_origin(window, &x, &y);
  GtkAllocation allocation;
  gtk_widget_get_allocation(widget, &allocation);
  // A widget without its own GdkWindow is placed relative to the window it draws in, so its offset
  // is added: origin (100, 50) and allocation (8, 4) sized 60 by 20 give 108, 54, 168, 74. With
  // its own window the origin is already the widget's.
  if (!gtk_widget_get_has_window(widget)) {
    x += allocation.x;
    y += allocation.y;
  }
  *rect = Rect{x, y, x + allocation.width, y + allocation.height};
  return true;
}

}  // namespace

void PumpFor(uint32_t milliseconds) {
  // The monotonic clock counts microseconds, so 50 ms becomes 50000.
  const gint64 end = g_get_monotonic_time() + static_cast<gint64>(milliseconds) * 1000;
  while (g_get_monotonic_time() < end) {
    while (g_main_context_pending(nullptr)) g_main_context_iteration(nullptr, FALSE);
    // Rests between rounds so that waiting does not keep a processor busy.
    g_usleep(2000);
  }
}

bool WaitForWindowManager(uint32_t timeout_ms) {
  GdkScreen* screen = gdk_screen_get_default();
  if (screen == nullptr || !GDK_IS_X11_SCREEN(screen)) return false;
  return PumpUntil(timeout_ms, [screen] {
    const char* name = gdk_x11_screen_get_window_manager_name(screen);
    // GDK answers "unknown" while no window manager has announced itself.
    return name != nullptr && std::strcmp(name, "unknown") != 0;
  });
}

unsigned long XWindowOf(WindowHandle window) {
  const GtkWindowRecord* record = RecordOf(window);
  // The toplevel has no GdkWindow until it is realized.
  GdkWindow* gdk = record != nullptr ? gtk_widget_get_window(record->toplevel) : nullptr;
  return gdk != nullptr && GDK_IS_X11_WINDOW(gdk) ? gdk_x11_window_get_xid(gdk) : 0;
}

bool IsMapped(WindowHandle window) {
  const GtkWindowRecord* record = RecordOf(window);
  return record != nullptr && gtk_widget_get_mapped(record->toplevel) && gtk_widget_get_mapped(record->client);
}

bool IsActive(WindowHandle window) {
  const GtkWindowRecord* record = RecordOf(window);
  return record != nullptr && gtk_window_is_active(GTK_WINDOW(record->toplevel));
}

bool IsShownFullScreen(WindowHandle window) {
  const GtkWindowRecord* record = RecordOf(window);
  return record != nullptr && record->shown_full_screen;
}

// The position is relative to the GDK window that holds the client area, not to the screen.
Rect ClientAllocation(WindowHandle window) {
  const GtkWindowRecord* record = RecordOf(window);
  if (record == nullptr) return Rect{};
  GtkAllocation allocation;
  gtk_widget_get_allocation(record->client, &allocation);
  return Rect{allocation.x, allocation.y, allocation.x + allocation.width, allocation.y + allocation.height};
}

int MenuBarHeight(WindowHandle window) {
  const GtkWindowRecord* record = RecordOf(window);
  if (record == nullptr || record->bar == nullptr) return 0;
  return gtk_widget_get_allocated_height(record->bar->Widget());
}

bool MenuTitleScreenRect(WindowHandle window, int position, Rect* rect) {
  const GtkWindowRecord* record = RecordOf(window);
  return record != nullptr && record->bar != nullptr && ScreenRectOf(record->bar->TitleWidget(position), rect);
}

// An item in a closed popup is not mapped, so the popup must be opened and events pumped first.
bool MenuCommandScreenRect(WindowHandle window, uint32_t id, Rect* rect) {
  const GtkWindowRecord* record = RecordOf(window);
  return record != nullptr && record->bar != nullptr && ScreenRectOf(record->bar->CommandWidget(id), rect);
}

}  // namespace gtk
}  // namespace host
