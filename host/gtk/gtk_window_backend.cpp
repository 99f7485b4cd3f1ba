/*
 * Implements the window backend on GTK 3: each NativeWindow gets a GtkWindowRecord, owned through
 * its native pointer from Create to Destroy and handed to the record's signal handlers as their
 * data. GTK events go out through the Report functions, while the program's changes come in
 * through the GtkBackend methods. Moving is indirect: a new place is only marked pending, and a
 * timer restarted by configure and state events carries it out once the window manager is quiet.
 * Painting shows the retained frame and reports as exposed only areas the program did not queue
 * itself. Events are handled only while PumpEvents or WaitEvents runs the main context, or a modal
 * dialog does.
 */
#include "host/gtk/gtk_window_backend.h"

#include <algorithm>

#include "host/encoding.h"
#include "host/gtk/class_lock.h"
#include "host/gtk/gtk_window.h"
#include "host/gtk/gtk_keys.h"
#include "host/gtk/menu_bar_view.h"
#include "host/scan_code.h"
#include "host/window_events.h"

namespace host {
namespace gtk {
namespace {

// Null after Destroy; most callers below use the result unchecked, so they need a window between
// Create and Destroy.
GtkWindowRecord* Native(const NativeWindow& window) { return static_cast<GtkWindowRecord*>(window.native); }

// Returning FALSE would let GTK destroy the toplevel while the record still points to its widgets.
gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
  Guarded("delete-event", [&] { ReportCloseRequest(static_cast<GtkWindowRecord*>(data)->window); });
  return TRUE;  // the program decides whether the window goes
}

// The program stays active while any window of it (a message box, a dialog) is; whether another one took
// over is known only once the focus has settled.
gboolean CheckApplicationActive(gpointer) {
  Guarded("idle", [] {
    bool active = false;
    GList* toplevels = gtk_window_list_toplevels();
    for (GList* it = toplevels; it != nullptr; it = it->next) active = active || gtk_window_is_active(GTK_WINDOW(it->data));
    g_list_free(toplevels);
    if (!active) ReportApplicationActivation(false);
  });
  return G_SOURCE_REMOVE;
}

void OnActiveChanged(GObject* object, GParamSpec*, gpointer data) {
  Guarded("notify::is-active", [&] {
    const bool active = gtk_window_is_active(GTK_WINDOW(object));
    ReportActivation(static_cast<GtkWindowRecord*>(data)->window, active);
    // When focus passes between two of the program's windows, the loss can be reported before the
    // gain. Looking from an idle callback lets the gain arrive first, so the program is not
    // reported inactive in between.
    if (!active) g_idle_add(&CheckApplicationActive, nullptr);
  });
}

void OnOtherActiveChanged(GObject* object, GParamSpec*, gpointer) {
  Guarded("notify::is-active", [&] {
    if (gtk_window_is_active(GTK_WINDOW(object))) {
      ReportApplicationActivation(true);
    } else {
      g_idle_add(&CheckApplicationActive, nullptr);
    }
  });
}

// Serves both press and release; KeyReportOf tells them apart by the event's type.
gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer data) {
  Guarded("key-event", [&] { ReportKey(static_cast<GtkWindowRecord*>(data)->window, KeyReportOf(*event)); });
  return TRUE;  // keys belong to the program (GTK's own bindings, F10 among them, never see them)
}

Rect ClientRectOf(const NativeWindow& window) {
  return Rect{0, 0, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top};
}

// Reports the difference between successive root positions: from x 100 to x 104 is a motion of 4.
// Root coordinates keep a moving window from counting as mouse motion. The first event has nothing
// to compare with, so it only records the position.
void FollowPointer(GtkWindowRecord& record, double x_root, double y_root) {
  const Point now{static_cast<int32_t>(x_root), static_cast<int32_t>(y_root)};
  if (record.pointer_known) ReportMouseMotion(now.x - record.pointer.x, now.y - record.pointer.y);
  record.pointer = now;
  record.pointer_known = true;
}

gboolean OnMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
  Guarded("motion-notify-event", [&] {
    auto* record = static_cast<GtkWindowRecord*>(data);
    FollowPointer(*record, event->x_root, event->y_root);
    // The event is in drawing-area pixels, which differ from client pixels when full screen scales
    // or offsets the picture.
    const Point client = DesktopToClient(DrawingLetterbox(*record),
                                         Point{static_cast<int32_t>(event->x), static_cast<int32_t>(event->y)});
    ReportPointerMove(record->window, client.x, client.y);
  });
  return TRUE;
}

// GDK numbers the buttons left 1, middle 2, right 3, then the side buttons from 8.
int MouseButtonOf(guint button) {
  switch (button) {
    case 1: return 0;
    case 3: return 1;
    case 2: return 2;
    case 8: return 3;
    default: return -1;
  }
}

gboolean OnButton(GtkWidget* widget, GdkEventButton* event, gpointer) {
  Guarded("button-event", [&] {
    // For a double click GDK sends an extra GDK_2BUTTON_PRESS besides the two ordinary presses;
    // passing it on would count a press with no release of its own.
    if (event->type != GDK_BUTTON_PRESS && event->type != GDK_BUTTON_RELEASE) return;  // double clicks come twice
    if (event->type == GDK_BUTTON_PRESS) gtk_widget_grab_focus(widget);
    ReportMouseButton(MouseButtonOf(event->button), event->type == GDK_BUTTON_PRESS);
  });
  return TRUE;
}

gboolean OnScroll(GtkWidget*, GdkEventScroll* event, gpointer) {
  Guarded("scroll-event", [&] {
    // One notch counts as 120, positive upwards. Create does not ask for smooth scrolling, so the
    // wheel comes as these discrete directions.
    if (event->direction == GDK_SCROLL_UP) ReportMouseWheel(120);
    if (event->direction == GDK_SCROLL_DOWN) ReportMouseWheel(-120);
  });
  return TRUE;
}

// The client rectangle that covers a part of the drawing area.
Rect ClientRectOfDrawing(const Letterbox& box, const Rect& client, const GdkRectangle& area) {
  // Works with the first and last pixels inside the area, then adds 1 for the exclusive edge.
  // Unscaled, x 10 and width 5 map pixels 10 to 14, giving left 10 and right 15. An area wholly in
  // the black bands can come out empty, which the caller checks.
  const Point first = DesktopToClient(box, Point{area.x, area.y});
  const Point last = DesktopToClient(box, Point{area.x + area.width - 1, area.y + area.height - 1});
  return Rect{std::max(first.x, client.left), std::max(first.y, client.top), std::min(last.x + 1, client.right),
              std::min(last.y + 1, client.bottom)};
}

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
  Guarded("draw", [&] {
    auto* record = static_cast<GtkWindowRecord*>(data);
    const NativeWindow* window = WindowRecord(record->window);
    if (window == nullptr) return;
    const Letterbox box = DrawingLetterbox(*record);
    // The bands of full screen are black; windowed, what was never presented shows the class background.
    const double shade = window->full_screen || window->background == StockBrush::Black ? 0.0 : 1.0;
    cairo_set_source_rgb(cr, shade, shade, shade);
    cairo_paint(cr);
    if (record->frame != nullptr) {
      cairo_save(cr);
      cairo_rectangle(cr, box.shown.left, box.shown.top, box.shown.right - box.shown.left, box.shown.bottom - box.shown.top);
      cairo_clip(cr);
      // After this the frame is drawn in client pixels: a client 640 wide shown 1280 wide gets a
      // factor of 2, starting at the shown rectangle's corner.
      cairo_translate(cr, box.shown.left, box.shown.top);
      cairo_scale(cr, static_cast<double>(box.shown.right - box.shown.left) / box.client_width,
                  static_cast<double>(box.shown.bottom - box.shown.top) / box.client_height);
      cairo_set_source_surface(cr, record->frame, 0, 0);
      const bool exact = box.shown.right - box.shown.left == box.client_width;
      // At equal size each pixel is copied unchanged; smoothing is used only when the picture is
      // scaled.
      cairo_pattern_set_filter(cairo_get_source(cr), exact ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
      // Smoothing samples just past the frame's edge. Padding repeats the edge pixels there, where
      // the default would blend in transparency and let the background show.
      cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_PAD);
      cairo_paint(cr);
      cairo_restore(cr);
    }

    GdkRectangle clip;
    // Read after cairo_restore, so this is the area GTK asked to have drawn and not the letterbox
    // clip. False means that it is empty.
    if (!gdk_cairo_get_clip_rectangle(cr, &clip)) return;
    cairo_region_t* exposed = cairo_region_create_rectangle(&clip);
    // What is left was uncovered or resized, and the program has to hear of it. The region then
    // starts empty again, so a later exposure of the same pixels is reported.
    cairo_region_subtract(exposed, record->own_redraws);
    cairo_region_destroy(record->own_redraws);
    record->own_redraws = cairo_region_create();
    if (!cairo_region_is_empty(exposed)) {
      cairo_rectangle_int_t extents;
      // One rectangle is reported for the whole remainder, so it may also take in areas that were
      // just subtracted.
      cairo_region_get_extents(exposed, &extents);
      const Rect client = ClientRectOfDrawing(box, ClientRectOf(*window), extents);
      if (client.right > client.left && client.bottom > client.top) ReportExpose(record->window, client);
    }
    cairo_region_destroy(exposed);
  });
  return TRUE;
}

// Gives the client corner on the desktop. A widget without a GdkWindow of its own draws in its
// parent's, so its offset there is added. The widget must have a GdkWindow to ask; both callers
// check that it is mapped.
Point ClientOriginOf(const GtkWindowRecord& record) {
  GdkWindow* client = gtk_widget_get_window(record.client);
  gint x = 0;
  gint y = 0;
  gdk_window_get_origin(client, &x, &y);
  if (!gtk_widget_get_has_window(record.client)) {
    GtkAllocation allocation;
    gtk_widget_get_allocation(record.client, &allocation);
    x += allocation.x;
    y += allocation.y;
  }
  return Point{x, y};
}

// Needs both the program's wish and the window manager's last word, since they differ while a
// change to or from full screen is under way.
bool Windowed(const GtkWindowRecord& record) {
  const NativeWindow* window = WindowRecord(record.window);
  return window != nullptr && !window->full_screen && !record.shown_full_screen;
}

// Moves the toplevel by as much as the client area's corner is from where it was asked to be. Both are read
// from the X server at once, so the frame in between counts as it is now.
void MoveToPlace(GtkWindowRecord& record) {
  const NativeWindow* window = WindowRecord(record.window);
  GtkWindow* toplevel = GTK_WINDOW(record.toplevel);
  // Before the client is on screen its corner cannot be measured, so the asked position goes to
  // the toplevel as it is.
  if (!gtk_widget_get_mapped(record.client)) {
    gtk_window_move(toplevel, window->rect.left, window->rect.top);
    return;
  }
  gint x = 0;
  gint y = 0;
  gtk_window_get_position(toplevel, &x, &y);
  const Point origin = ClientOriginOf(record);
  // With the toplevel at x 100, the client at 104 and 200 asked for, the toplevel moves to 100 +
  // 200 - 104 = 196, which puts the client at 200. If it is already in place no move is made.
  if (origin.x != window->rect.left || origin.y != window->rect.top)
    gtk_window_move(toplevel, x + window->rect.left - origin.x, y + window->rect.top - origin.y);
}

gboolean OnSettled(gpointer data) {
  Guarded("timeout", [&] {
    auto* record = static_cast<GtkWindowRecord*>(data);
    // The source ends when this callback returns, so its id is forgotten first; otherwise
    // PlaceWhenSettled or Destroy would remove a source that is gone.
    record->settle_timer = 0;
    if (!record->place_pending || !Windowed(*record)) return;
    // Cleared before the move: the configure events the move causes then find nothing pending, and
    // the window does not chase its own position.
    record->place_pending = false;
    MoveToPlace(*record);
  });
  return G_SOURCE_REMOVE;
}

// A place is taken once the window manager has settled (nothing moved for a while): right after a change of
// frame or full screen, the frame it draws is not the one it will draw.
void PlaceWhenSettled(GtkWindowRecord& record) {
  // In full screen the place stays pending, and OnWindowState comes back here when the window has
  // left it.
  if (!record.place_pending || !Windowed(record)) return;
  // Each call starts the 100 ms wait anew, so a run of configure events ends in one move after the
  // last. The timer holds the record's address, which is why Destroy removes it.
  if (record.settle_timer != 0) g_source_remove(record.settle_timer);
  record.settle_timer = g_timeout_add(100, &OnSettled, &record);
}

gboolean OnConfigure(GtkWidget*, GdkEvent*, gpointer data) {
  Guarded("configure-event", [&] { PlaceWhenSettled(*static_cast<GtkWindowRecord*>(data)); });
  // FALSE lets GTK's own handling of the new size go on.
  return FALSE;
}

gboolean OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  Guarded("window-state-event", [&] {
    if ((event->changed_mask & GDK_WINDOW_STATE_FULLSCREEN) == 0) return;
    auto* record = static_cast<GtkWindowRecord*>(data);
    record->shown_full_screen = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
    const NativeWindow* window = WindowRecord(record->window);
    // Goes on only when full screen has been left and the program no longer asks for it. The
    // style's resizability, lifted for full screen, is then put back before the window is placed.
    if (window == nullptr || !Windowed(*record)) return;
    gtk_window_set_resizable(GTK_WINDOW(record->toplevel), (window->style & style::kThickFrame) != 0);
    PlaceWhenSettled(*record);
  });
  return FALSE;
}

// GDK's number of the monitor at a position of host::Monitors (the primary first, then GDK's order).
int GdkMonitorNumber(int position) {
  GdkDisplay* display = gdk_display_get_default();
  const int count = gdk_display_get_n_monitors(display);
  GdkMonitor* primary = gdk_display_get_primary_monitor(display);
  int primary_number = 0;
  for (int i = 0; i < count; ++i)
    if (gdk_display_get_monitor(display, i) == primary) primary_number = i;
  // With three monitors and GDK's number 1 as primary, positions 0, 1 and 2 give 1, 0 and 2. A
  // position out of range means the primary; if GDK names no primary, number 0 stands in.
  if (position <= 0 || position >= count) return primary_number;
  // Positions after the primary skip it.
  return position <= primary_number ? position - 1 : position;
}

class GtkBackend final : public WindowBackend {
 public:
  // Builds the widgets but leaves the toplevel hidden until Show: only the box and what it holds
  // are shown here.
  void Create(NativeWindow& window) override {
    auto* record = new GtkWindowRecord;
    record->window = &window;
    record->own_redraws = cairo_region_create();
    window.native = record;

    record->toplevel = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWindow* toplevel = GTK_WINDOW(record->toplevel);
    gtk_window_set_title(toplevel, Cp932ToUtf8(window.title).c_str());
    gtk_window_set_resizable(toplevel, (window.style & style::kThickFrame) != 0);
    gtk_window_set_decorated(toplevel, (window.style & style::kPopup) == 0);
    gtk_window_move(toplevel, window.rect.left, window.rect.top);
    // That places the frame; the client area goes to the rectangle once the window manager has settled.
    record->place_pending = true;
    record->box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(record->toplevel), record->box);
    record->client = gtk_drawing_area_new();
    // The size is asked of the client area, not the toplevel, so a menu bar adds to the window's
    // height and does not cut into the client.
    gtk_widget_set_size_request(record->client, window.rect.right - window.rect.left,
                                window.rect.bottom - window.rect.top);
    // A drawing area does not receive pointer events unless asked to, nor take the keyboard focus
    // unless allowed.
    gtk_widget_add_events(record->client, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK | GDK_BUTTON_RELEASE_MASK |
                                              GDK_SCROLL_MASK);
    gtk_widget_set_can_focus(record->client, TRUE);
    gtk_box_pack_end(GTK_BOX(record->box), record->client, TRUE, TRUE, 0);
    gtk_widget_show_all(record->box);

    // Each handler is connected with the record as its data, which is what Destroy disconnects
    // them by.
    g_signal_connect(record->toplevel, "delete-event", G_CALLBACK(OnDelete), record);
    g_signal_connect(record->toplevel, "notify::is-active", G_CALLBACK(OnActiveChanged), record);
    g_signal_connect(record->toplevel, "key-press-event", G_CALLBACK(OnKey), record);
    g_signal_connect(record->toplevel, "key-release-event", G_CALLBACK(OnKey), record);
    g_signal_connect(record->toplevel, "window-state-event", G_CALLBACK(OnWindowState), record);
    g_signal_connect(record->toplevel, "configure-event", G_CALLBACK(OnConfigure), record);
    g_signal_connect(record->client, "motion-notify-event", G_CALLBACK(OnMotion), record);
    g_signal_connect(record->client, "button-press-event", G_CALLBACK(OnButton), record);
    g_signal_connect(record->client, "button-release-event", G_CALLBACK(OnButton), record);
    g_signal_connect(record->client, "scroll-event", G_CALLBACK(OnScroll), record);
    g_signal_connect(record->client, "draw", G_CALLBACK(OnDraw), record);
    // Paired with the Release in Destroy, under the same class name.
    classes_.Hold(window.class_name);
  }

  void Destroy(NativeWindow& window) override {
    GtkWindowRecord* record = Native(window);
    if (record == nullptr) return;
    // The order matters: the menu bar goes while the box that holds it still exists, and the
    // handlers and timer go before the widgets, so that nothing called during destruction reaches
    // the record. The record is deleted last.
    record->bar.reset();
    g_signal_handlers_disconnect_by_data(record->toplevel, record);
    g_signal_handlers_disconnect_by_data(record->client, record);
    if (record->settle_timer != 0) g_source_remove(record->settle_timer);
    gtk_widget_destroy(record->toplevel);
    cairo_region_destroy(record->own_redraws);
    if (record->frame != nullptr) cairo_surface_destroy(record->frame);
    delete record;
    window.native = nullptr;
    classes_.Release(window.class_name);
  }

  void Show(NativeWindow& window, bool show) override {
    if (show) {
      gtk_widget_show(Native(window)->toplevel);
    } else {
      gtk_widget_hide(Native(window)->toplevel);
    }
  }

  void Raise(NativeWindow& window) override { gtk_window_present(GTK_WINDOW(Native(window)->toplevel)); }

  void Focus(NativeWindow& window) override { gtk_widget_grab_focus(Native(window)->client); }

  void MenuAttached(NativeWindow& window) override {
    GtkWindowRecord* record = Native(window);
    // The old bar goes first, also when the menu was detached and no new one follows. The new bar
    // keeps a reference to the menu, so this is called again when another menu is attached.
    record->bar.reset();
    if (window.menu == nullptr) return;
    record->bar = std::make_unique<MenuBarView>(&window, *window.menu);
    gtk_box_pack_start(GTK_BOX(record->box), record->bar->Widget(), FALSE, FALSE, 0);
    gtk_box_reorder_child(GTK_BOX(record->box), record->bar->Widget(), 0);
  }

  void MenuChanged(NativeWindow& window) override {
    GtkWindowRecord* record = Native(window);
    // Sync tries to bring the existing bar up to date; when it returns false the bar is rebuilt
    // from the menu.
    if (record->bar == nullptr || record->bar->Sync()) return;
    MenuAttached(window);
  }

  void StyleChanged(NativeWindow& window) override {
    GtkWindowRecord* record = Native(window);
    gtk_window_set_decorated(GTK_WINDOW(record->toplevel), (window.style & style::kPopup) == 0);
    // In full screen the window has to stay resizable; the style is applied on the way back
    // instead.
    if (!window.full_screen && !record->shown_full_screen)
      gtk_window_set_resizable(GTK_WINDOW(record->toplevel), (window.style & style::kThickFrame) != 0);
  }

  void Placed(NativeWindow& window) override {
    GtkWindowRecord* record = Native(window);
    gtk_window_set_keep_above(GTK_WINDOW(record->toplevel), window.topmost);
    gtk_widget_set_size_request(record->client, window.rect.right - window.rect.left, window.rect.bottom - window.rect.top);
    // Set before the call, which returns at once when nothing is pending.
    record->place_pending = true;
    PlaceWhenSettled(*record);
  }

  // The window must be resizable while it is full screen, or it keeps its size; it is made fixed again once
  // the window manager has put it back.
  void FullScreenChanged(NativeWindow& window) override {
    GtkWindowRecord* record = Native(window);
    GtkWindow* toplevel = GTK_WINDOW(record->toplevel);
    if (window.full_screen) {
      gtk_window_set_resizable(toplevel, TRUE);
      gtk_window_fullscreen_on_monitor(toplevel, gtk_window_get_screen(toplevel), GdkMonitorNumber(window.monitor));
    } else {
      gtk_window_unfullscreen(toplevel);
      // If the window manager never reported full screen, no state event will announce its end, so
      // the work is done here. Otherwise OnWindowState does it when the event comes.
      if (!record->shown_full_screen) {
        gtk_window_set_resizable(toplevel, (window.style & style::kThickFrame) != 0);
        PlaceWhenSettled(*record);
      }
    }
    gtk_widget_queue_draw(record->client);
  }

  void PumpEvents() override {
    // Bounded: a source that is always ready must not keep the program from its own messages.
    for (int i = 0; i < 1000 && g_main_context_pending(nullptr); ++i) g_main_context_iteration(nullptr, FALSE);
  }

  void WaitEvents(uint32_t timeout_ms) override {
    // The timer bounds the blocking iteration: with no other event it wakes the context after the
    // timeout.
    const guint timer = g_timeout_add(timeout_ms, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr);
    g_main_context_iteration(nullptr, TRUE);
    // A timer that fired has already been removed, so it is looked up first; one still waiting is
    // dropped so that it does not cut a later wait short.
    if (GSource* source = g_main_context_find_source_by_id(nullptr, timer)) g_source_destroy(source);
  }

  // May be called from another thread. A wakeup sent before the wait begins is not lost: the next
  // blocking iteration returns at once.
  void Wake() override { g_main_context_wakeup(nullptr); }

  bool CursorPos(Point* point) override {
    GdkSeat* seat = gdk_display_get_default_seat(gdk_display_get_default());
    GdkDevice* pointer = seat != nullptr ? gdk_seat_get_pointer(seat) : nullptr;
    if (pointer == nullptr) return false;
    gint x = 0;
    gint y = 0;
    gdk_device_get_position(pointer, nullptr, &x, &y);
    *point = Point{x, y};
    return true;
  }

  Rect ClientArea(const NativeWindow& window) override {
    const GtkWindowRecord* record = Native(window);
    // Until the client is on screen the asked rectangle stands in for the real one. Afterwards the
    // whole drawing area is given, black bands included.
    if (record == nullptr || gtk_widget_get_window(record->client) == nullptr || !gtk_widget_get_mapped(record->client))
      return window.rect;
    const Point origin = ClientOriginOf(*record);
    GtkAllocation allocation;
    gtk_widget_get_allocation(record->client, &allocation);
    return Rect{origin.x, origin.y, origin.x + allocation.width, origin.y + allocation.height};
  }

  std::vector<MonitorInfo> Monitors() override {
    GdkDisplay* display = gdk_display_get_default();
    const int count = gdk_display_get_n_monitors(display);
    std::vector<MonitorInfo> monitors;
    for (int position = 0; position < count; ++position) {
      // Goes through the same mapping FullScreenChanged uses, so an index in this list is the
      // monitor number to go full screen on.
      GdkMonitor* monitor = gdk_display_get_monitor(display, GdkMonitorNumber(position));
      GdkRectangle area;
      gdk_monitor_get_geometry(monitor, &area);
      MonitorInfo info;
      info.area = Rect{area.x, area.y, area.x + area.width, area.y + area.height};
      const char* maker = gdk_monitor_get_manufacturer(monitor);
      const char* model = gdk_monitor_get_model(monitor);
      info.name = std::string(maker != nullptr ? maker : "") + (maker != nullptr && model != nullptr ? " " : "") +
                  (model != nullptr ? model : "");
      // GDK gives thousandths of a hertz; adding 500 rounds to the nearest, so 59940 becomes 60.
      info.refresh_rate = (gdk_monitor_get_refresh_rate(monitor) + 500) / 1000;
      monitors.push_back(info);
    }
    // Callers get at least one monitor even when the display lists none.
    if (monitors.empty()) monitors.push_back(MonitorInfo{Rect{0, 0, 800, 600}, "", 0});
    return monitors;
  }

  bool ClassInUseElsewhere(const std::string& class_name) override { return classes_.HeldElsewhere(class_name); }

 private:
  ClassLocks classes_;
};

}  // namespace

GtkWindowRecord* RecordOf(WindowHandle window) {
  const NativeWindow* record = WindowRecord(window);
  // Also null for a window whose native part is not created yet or already destroyed.
  return record != nullptr ? static_cast<GtkWindowRecord*>(record->native) : nullptr;
}

GtkWindow* ToplevelOf(WindowHandle window) {
  const GtkWindowRecord* record = RecordOf(window);
  return record != nullptr ? GTK_WINDOW(record->toplevel) : nullptr;
}

Letterbox DrawingLetterbox(const GtkWindowRecord& record) {
  const NativeWindow* window = WindowRecord(record.window);
  const Rect client = window != nullptr ? ClientRectOf(*window) : Rect{};
  GtkAllocation allocation;
  gtk_widget_get_allocation(record.client, &allocation);
  return FitLetterbox(client.right, client.bottom, Rect{0, 0, allocation.width, allocation.height});
}

void QueueOwnRedraw(WindowHandle window, const Rect& rect) {
  GtkWindowRecord* record = RecordOf(window);
  if (record == nullptr || rect.right <= rect.left || rect.bottom <= rect.top) return;
  const Letterbox box = DrawingLetterbox(*record);
  Rect drawn = ClientRectToDesktop(box, rect);
  // Without the extra pixel on each side, smoothing would leave a seam of old colours around the
  // updated rectangle.
  if (box.shown.right - box.shown.left != box.client_width) {
    // Scaled pixels blend with their neighbours.
    drawn = Rect{drawn.left - 1, drawn.top - 1, drawn.right + 1, drawn.bottom + 1};
  }
  const cairo_rectangle_int_t area{drawn.left, drawn.top, drawn.right - drawn.left, drawn.bottom - drawn.top};
  // The same rectangle is recorded and queued, so the draw handler can subtract it exactly;
  // recorded any smaller, its rim would be reported as exposed.
  cairo_region_union_rectangle(record->own_redraws, &area);
  gtk_widget_queue_draw_area(record->client, area.x, area.y, area.width, area.height);
}

void WatchActivation(GtkWidget* toplevel) {
  g_signal_connect(toplevel, "notify::is-active", G_CALLBACK(OnOtherActiveChanged), nullptr);
}

WindowBackend& WindowBackendInstance() {
  // Made on the first call and shared from then on, so one set of class locks serves the windows
  // of the whole program.
  static GtkBackend backend;
  return backend;
}

}  // namespace gtk
}  // namespace host
