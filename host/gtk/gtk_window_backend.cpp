#include "host/gtk/gtk_window_backend.h"

#include <algorithm>

#include "host/encoding.h"
#include "host/gtk/class_lock.h"
#include "host/gtk/gtk_window.h"
#include "host/gtk/gtk_keys.h"
#include "host/gtk/menu_bar_view.h"
#include "host/window_events.h"

namespace host {
namespace gtk {
namespace {

GtkWindowRecord* Native(const NativeWindow& window) { return static_cast<GtkWindowRecord*>(window.native); }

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
    if (!active) g_idle_add(&CheckApplicationActive, nullptr);
  });
}

gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer data) {
  Guarded("key-event", [&] {
    KeyReport key = KeyReportOf(*event);
    if (key.code != 0) ReportKey(static_cast<GtkWindowRecord*>(data)->window, key);
  });
  return TRUE;  // keys belong to the program (GTK's own bindings, F10 among them, never see them)
}

gboolean OnMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
  Guarded("motion-notify-event", [&] {
    ReportPointerMove(static_cast<GtkWindowRecord*>(data)->window, static_cast<int>(event->x),
                      static_cast<int>(event->y));
  });
  return TRUE;
}

gboolean OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
  Guarded("draw", [&] {
    auto* record = static_cast<GtkWindowRecord*>(data);
    const NativeWindow* window = WindowRecord(record->window);
    const double shade = window != nullptr && window->background == StockBrush::Black ? 0.0 : 1.0;
    cairo_set_source_rgb(cr, shade, shade, shade);
    cairo_paint(cr);

    GdkRectangle clip;
    if (!gdk_cairo_get_clip_rectangle(cr, &clip)) return;
    cairo_region_t* exposed = cairo_region_create_rectangle(&clip);
    cairo_region_subtract(exposed, record->own_redraws);
    cairo_region_destroy(record->own_redraws);
    record->own_redraws = cairo_region_create();
    if (!cairo_region_is_empty(exposed)) {
      cairo_rectangle_int_t extents;
      cairo_region_get_extents(exposed, &extents);
      ReportExpose(record->window,
                   Rect{extents.x, extents.y, extents.x + extents.width, extents.y + extents.height});
    }
    cairo_region_destroy(exposed);
  });
  return TRUE;
}

class GtkBackend final : public WindowBackend {
 public:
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
    record->box = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
    gtk_container_add(GTK_CONTAINER(record->toplevel), record->box);
    record->client = gtk_drawing_area_new();
    gtk_widget_set_size_request(record->client, window.rect.right - window.rect.left,
                                window.rect.bottom - window.rect.top);
    gtk_widget_add_events(record->client, GDK_POINTER_MOTION_MASK);
    gtk_widget_set_can_focus(record->client, TRUE);
    gtk_box_pack_end(GTK_BOX(record->box), record->client, TRUE, TRUE, 0);
    gtk_widget_show_all(record->box);

    g_signal_connect(record->toplevel, "delete-event", G_CALLBACK(OnDelete), record);
    g_signal_connect(record->toplevel, "notify::is-active", G_CALLBACK(OnActiveChanged), record);
    g_signal_connect(record->toplevel, "key-press-event", G_CALLBACK(OnKey), record);
    g_signal_connect(record->toplevel, "key-release-event", G_CALLBACK(OnKey), record);
    g_signal_connect(record->client, "motion-notify-event", G_CALLBACK(OnMotion), record);
    g_signal_connect(record->client, "draw", G_CALLBACK(OnDraw), record);
    classes_.Hold(window.class_name);
  }

  void Destroy(NativeWindow& window) override {
    GtkWindowRecord* record = Native(window);
    if (record == nullptr) return;
    record->bar.reset();
    g_signal_handlers_disconnect_by_data(record->toplevel, record);
    g_signal_handlers_disconnect_by_data(record->client, record);
    gtk_widget_destroy(record->toplevel);
    cairo_region_destroy(record->own_redraws);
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
    record->bar.reset();
    if (window.menu == nullptr) return;
    record->bar = std::make_unique<MenuBarView>(&window, *window.menu);
    gtk_box_pack_start(GTK_BOX(record->box), record->bar->Widget(), FALSE, FALSE, 0);
    gtk_box_reorder_child(GTK_BOX(record->box), record->bar->Widget(), 0);
  }

  void MenuChanged(NativeWindow& window) override {
    GtkWindowRecord* record = Native(window);
    if (record->bar == nullptr || record->bar->Sync()) return;
    MenuAttached(window);
  }

  void PumpEvents() override {
    // Bounded: a source that is always ready must not keep the program from its own messages.
    for (int i = 0; i < 1000 && g_main_context_pending(nullptr); ++i) g_main_context_iteration(nullptr, FALSE);
  }

  void WaitEvents(uint32_t timeout_ms) override {
    const guint timer = g_timeout_add(timeout_ms, [](gpointer) -> gboolean { return G_SOURCE_REMOVE; }, nullptr);
    g_main_context_iteration(nullptr, TRUE);
    if (GSource* source = g_main_context_find_source_by_id(nullptr, timer)) g_source_destroy(source);
  }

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

  Point ClientOrigin(const NativeWindow& window) override {
    const GtkWindowRecord* record = Native(window);
    GdkWindow* client = record != nullptr ? gtk_widget_get_window(record->client) : nullptr;
    if (client == nullptr) return Point{window.rect.left, window.rect.top};
    gint x = 0;
    gint y = 0;
    gdk_window_get_origin(client, &x, &y);
    GtkAllocation allocation;
    gtk_widget_get_allocation(record->client, &allocation);
    if (!gtk_widget_get_has_window(record->client)) {
      x += allocation.x;
      y += allocation.y;
    }
    return Point{x, y};
  }

  Rect Desktop() override {
    GdkDisplay* display = gdk_display_get_default();
    GdkMonitor* monitor = gdk_display_get_primary_monitor(display);
    if (monitor == nullptr) monitor = gdk_display_get_monitor(display, 0);
    if (monitor == nullptr) return Rect{0, 0, 800, 600};
    GdkRectangle area;
    gdk_monitor_get_geometry(monitor, &area);
    return Rect{area.x, area.y, area.x + area.width, area.y + area.height};
  }

  bool ClassInUseElsewhere(const std::string& class_name) override { return classes_.HeldElsewhere(class_name); }

 private:
  ClassLocks classes_;
};

}  // namespace

GtkWindowRecord* RecordOf(WindowHandle window) {
  const NativeWindow* record = WindowRecord(window);
  return record != nullptr ? static_cast<GtkWindowRecord*>(record->native) : nullptr;
}

GtkWindow* ToplevelOf(WindowHandle window) {
  const GtkWindowRecord* record = RecordOf(window);
  return record != nullptr ? GTK_WINDOW(record->toplevel) : nullptr;
}

void QueueOwnRedraw(WindowHandle window, const Rect& rect) {
  GtkWindowRecord* record = RecordOf(window);
  if (record == nullptr || rect.right <= rect.left || rect.bottom <= rect.top) return;
  const cairo_rectangle_int_t area{rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
  cairo_region_union_rectangle(record->own_redraws, &area);
  gtk_widget_queue_draw_area(record->client, area.x, area.y, area.width, area.height);
}

WindowBackend& WindowBackendInstance() {
  static GtkBackend backend;
  return backend;
}

}  // namespace gtk
}  // namespace host
