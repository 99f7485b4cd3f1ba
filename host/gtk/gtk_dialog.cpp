/*
 * Shows a DialogRecord as a modal GTK window and carries the player's actions back to it. The
 * constructor makes one Binding and one widget for each control, in the record's order, so an
 * index means the same in both lists. Signal handlers turn widget events into User calls on the
 * record; changes come back through ControlChanged, FocusChanged and CaptionChanged, which write
 * the record's state into the widgets. Such writes raise the same signals as the player does, so
 * syncing_ is raised around them and Acting then answers null.
 */
#include "host/gtk/gtk_dialog.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/encoding.h"
#include "host/font.h"
#include "host/gtk/gtk_window.h"
#include "host/gtk/menu_bar_view.h"
#include "host/key.h"

namespace host {
namespace gtk {
namespace {

class GtkDialogView;

std::string Utf8(const std::string& cp932) { return Cp932ToUtf8(cp932); }

// What a signal handler needs: the view and the control's position in the dialog.
struct Binding {
  GtkDialogView* view = nullptr;
  size_t index = 0;
  GtkWidget* widget = nullptr;  // placed in the dialog
  GtkWidget* focus = nullptr;   // what the program gives the focus to (a list's tree, not its scrolled window)
  const Font* font = nullptr;   // the font the widget shows, once the program gave one
  // Made when the control first gets a font and kept for later ones; the view's destructor drops
  // the reference.
  GtkCssProvider* css = nullptr;
};

class GtkDialogView final : public DialogView {
 public:
  explicit GtkDialogView(DialogRecord& dialog);
  ~GtkDialogView() override;

  void Show() override;
  void ControlChanged(const ControlState& control) override;
  void FocusChanged() override;
  void CaptionChanged() override { gtk_window_set_title(GTK_WINDOW(window_), Utf8(dialog_.dialog.caption).c_str()); }
  void AwaitPlayer() override { Backend().WaitEvents(100); }

  // For the signal handlers: the dialog while the player's actions count (not while the view itself changes
  // a widget, nor once it closes).
  DialogRecord* Acting() { return syncing_ == 0 && !closing_ ? &dialog_ : nullptr; }
  const ControlState& Control(const Binding& binding) const { return dialog_.controls[binding.index]; }
  // The player moved the focus to this widget (a part of a control: a combo box's button).
  void FocusMoved(GtkWidget* focus);

 private:
  GtkWidget* Build(Binding& binding);
  void Sync(Binding& binding);

  // Borrowed, so the record must outlive the view.
  DialogRecord& dialog_;
  GtkWidget* window_ = nullptr;
  // Held by pointer because the signal handlers keep the address of each Binding, which must not
  // move when the vector grows.
  std::vector<std::unique_ptr<Binding>> bindings_;
  // A count and not a flag, so that when one change sets off another, the player's actions count
  // again only after the outermost is done.
  int syncing_ = 0;
  bool closing_ = false;
};

void OnClicked(GtkButton*, gpointer data) {
  // The record and the binding are both used after UserClick returns, so a click must not destroy
  // the view from inside that call.
  Guarded("clicked", [&] {
    auto* binding = static_cast<Binding*>(data);
    if (DialogRecord* dialog = binding->view->Acting()) {
      dialog->UserClick(binding->view->Control(*binding).control.id);
      // A toggle shows what the dialog made of the click, not GTK's own toggling.
      dialog->Changed(binding->view->Control(*binding));
    }
  });
}

void OnEntryChanged(GtkEditable* editable, gpointer data) {
  Guarded("changed", [&] {
    auto* binding = static_cast<Binding*>(data);
    if (DialogRecord* dialog = binding->view->Acting())
      dialog->UserType(binding->view->Control(*binding).control.id, Utf8ToCp932(gtk_entry_get_text(GTK_ENTRY(editable))));
  });
}

void OnComboChanged(GtkComboBox* combo, gpointer data) {
  Guarded("changed", [&] {
    auto* binding = static_cast<Binding*>(data);
    if (DialogRecord* dialog = binding->view->Acting())
      dialog->UserSelect(binding->view->Control(*binding).control.id, gtk_combo_box_get_active(combo));
  });
}

// The row number, or -1 when nothing is selected. The list is flat, so the path has a single
// index. The path is a copy made for the caller and has to be freed.
int SelectedRow(GtkTreeSelection* selection) {
  GtkTreeModel* model = nullptr;
  GtkTreeIter iter;
  if (!gtk_tree_selection_get_selected(selection, &model, &iter)) return -1;
  GtkTreePath* path = gtk_tree_model_get_path(model, &iter);
  const int row = gtk_tree_path_get_indices(path)[0];
  gtk_tree_path_free(path);
  return row;
}

void OnListSelection(GtkTreeSelection* selection, gpointer data) {
  Guarded("changed", [&] {
    auto* binding = static_cast<Binding*>(data);
    if (DialogRecord* dialog = binding->view->Acting())
      dialog->UserSelect(binding->view->Control(*binding).control.id, SelectedRow(selection));
  });
}

// GTK raises this for a double click and also for some keys on a selected row; both reach the
// record as a double click. The path belongs to GTK here and is not freed.
void OnRowActivated(GtkTreeView*, GtkTreePath* path, GtkTreeViewColumn*, gpointer data) {
  Guarded("row-activated", [&] {
    auto* binding = static_cast<Binding*>(data);
    if (DialogRecord* dialog = binding->view->Acting())
      dialog->UserDoubleClick(binding->view->Control(*binding).control.id, gtk_tree_path_get_indices(path)[0]);
  });
}

// A number edit takes only digits, typed or pasted.
void OnInsertText(GtkEditable* editable, gchar* text, gint length, gpointer, gpointer) {
  for (gint i = 0; i < length; ++i) {
    if (text[i] < '0' || text[i] > '9') {
      // Stopping the signal keeps GTK's own handler from inserting anything, so the text is
      // refused as a whole: pasting "12a" adds nothing, not "12".
      g_signal_stop_emission_by_name(editable, "insert-text");
      gtk_widget_error_bell(GTK_WIDGET(editable));
      return;
    }
  }
}

// GTK has worked out where the player's key or pointer takes the thumb; the dialog moves it itself, by the
// step of the same kind in the same direction.
gboolean OnChangeValue(GtkRange*, GtkScrollType type, gdouble value, gpointer data) {
  Guarded("change-value", [&] {
    auto* binding = static_cast<Binding*>(data);
    DialogRecord* dialog = binding->view->Acting();
    if (dialog == nullptr) return;
    const ControlState& bar = binding->view->Control(*binding);
    // Rounds to the nearest position, halves away from zero: 2.5 gives 3 and -2.5 gives -3, where
    // a bare cast would cut both towards zero.
    const int reached = static_cast<int>(value + (value < 0 ? -0.5 : 0.5));
    // The direction comes from the positions, not from GTK's names for it, so that backward, up
    // and left need no cases of their own. From position 10, a page step that reaches 5 is a page
    // up.
    const bool lower = reached < bar.position;
    uint32_t code = 0;
    switch (type) {
      case GTK_SCROLL_STEP_BACKWARD:
      case GTK_SCROLL_STEP_FORWARD:
      case GTK_SCROLL_STEP_UP:
      case GTK_SCROLL_STEP_DOWN:
      case GTK_SCROLL_STEP_LEFT:
      case GTK_SCROLL_STEP_RIGHT:
        // A step that rounds to the present position, as at the end of the range, is not reported.
        if (reached == bar.position) return;
        code = lower ? scroll::kLineUp : scroll::kLineDown;
        break;
      case GTK_SCROLL_PAGE_BACKWARD:
      case GTK_SCROLL_PAGE_FORWARD:
      case GTK_SCROLL_PAGE_UP:
      case GTK_SCROLL_PAGE_DOWN:
      case GTK_SCROLL_PAGE_LEFT:
      case GTK_SCROLL_PAGE_RIGHT:
        if (reached == bar.position) return;
        code = lower ? scroll::kPageUp : scroll::kPageDown;
        break;
      case GTK_SCROLL_START:
        // Unlike the steps, a jump to either end is reported even when the thumb is already there.
        code = scroll::kTop;
        break;
      case GTK_SCROLL_END:
        code = scroll::kBottom;
        break;
      // Mostly the thumb being dragged. Fractions that round to the present position are dropped,
      // so the dialog hears of whole steps only.
      default:
        if (reached == bar.position) return;
        code = scroll::kThumbTrack;
        break;
    }
    dialog->UserScroll(bar.control.id, code, reached);
  });
  return TRUE;  // the dialog places the thumb
}

// The arrows have no thumb, so the position passed along is 0 and the code alone tells the
// direction.
void OnArrow(Binding* binding, uint32_t code) {
  Guarded("clicked", [&] {
    if (DialogRecord* dialog = binding->view->Acting()) dialog->UserScroll(binding->view->Control(*binding).control.id, code, 0);
  });
}
void OnUpArrow(GtkButton*, gpointer data) { OnArrow(static_cast<Binding*>(data), scroll::kLineUp); }
void OnDownArrow(GtkButton*, gpointer data) { OnArrow(static_cast<Binding*>(data), scroll::kLineDown); }

GtkWidget* ArrowButton(const char* icon, GCallback clicked, Binding& binding) {
  GtkWidget* button = gtk_button_new_from_icon_name(icon, GTK_ICON_SIZE_MENU);
  // Pressing an arrow thus leaves the keyboard focus where it was, for example in a number edit
  // beside it.
  gtk_widget_set_can_focus(button, FALSE);
  gtk_widget_set_vexpand(button, TRUE);
  g_signal_connect(button, "clicked", clicked, &binding);
  return button;
}

// A picture shows its pixels as they are, blue, green, red and an unused byte, as cairo's RGB24 holds them.
gboolean OnDrawPicture(GtkWidget*, cairo_t* cr, gpointer data) {
  Guarded("draw", [&] {
    auto* binding = static_cast<Binding*>(data);
    const ControlState& picture = binding->view->Control(*binding);
    if (picture.pixels == nullptr) return;
    const PixelView view = picture.pixels->View();
    // The surface borrows the picture's memory and does not copy it, so it is destroyed before the
    // handler returns, while the pixels are sure to be there. The pitch is passed as the row
    // length in bytes, since rows may be longer than width * 4.
    cairo_surface_t* surface = cairo_image_surface_create_for_data(view.top, CAIRO_FORMAT_RGB24, view.width, view.height,
                                                                   static_cast<int>(view.pitch));
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_paint(cr);
    cairo_surface_destroy(surface);
  });
  return TRUE;
}

void OnSetFocus(GtkWindow*, GtkWidget* focus, gpointer data) {
  Guarded("set-focus", [&] { static_cast<GtkDialogView*>(data)->FocusMoved(focus); });
}

// Connected to the window, this sees a key before the focused widget does. Enter and Escape go to
// the record and stop here, so GTK does not press a button of its own choice. Other keys return
// FALSE and keep their GTK meaning, such as Tab moving the focus.
gboolean OnKey(GtkWidget*, GdkEventKey* event, gpointer data) {
  bool handled = false;
  Guarded("key-press-event", [&] {
    DialogRecord* dialog = static_cast<GtkDialogView*>(data)->Acting();
    if (dialog == nullptr) return;
    if (event->keyval == GDK_KEY_Return || event->keyval == GDK_KEY_KP_Enter) {
      dialog->UserKey(key::kReturn);
      handled = true;
    } else if (event->keyval == GDK_KEY_Escape) {
      dialog->UserKey(key::kEscape);
      handled = true;
    }
  });
  return handled ? TRUE : FALSE;
}

gboolean OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
  Guarded("delete-event", [&] {
    if (DialogRecord* dialog = static_cast<GtkDialogView*>(data)->Acting()) dialog->UserClose();
  });
  return TRUE;  // the procedure decides
}

GtkDialogView::GtkDialogView(DialogRecord& dialog) : dialog_(dialog) {
  window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  GtkWindow* window = GTK_WINDOW(window_);
  gtk_window_set_title(window, Utf8(dialog.dialog.caption).c_str());
  gtk_window_set_resizable(window, FALSE);
  gtk_window_set_modal(window, TRUE);
  gtk_window_set_keep_above(window, TRUE);
  gtk_window_set_type_hint(window, GDK_WINDOW_TYPE_HINT_DIALOG);
  // An owner that has a GTK window gets the dialog centred over it and kept above it; otherwise
  // the dialog is centred on the screen.
  if (GtkWindow* owner = ToplevelOf(dialog.owner)) {
    gtk_window_set_transient_for(window, owner);
    gtk_window_set_position(window, GTK_WIN_POS_CENTER_ON_PARENT);
  } else {
    gtk_window_set_position(window, GTK_WIN_POS_CENTER);
  }
  // Children sit at the exact coordinates the record gives, with no layout by GTK.
  GtkWidget* fixed = gtk_fixed_new();
  gtk_widget_set_size_request(fixed, dialog.dialog.width, dialog.dialog.height);
  gtk_container_add(GTK_CONTAINER(window_), fixed);
  for (size_t i = 0; i < dialog.controls.size(); ++i) {
    // Build hands this object's address to the signal handlers. It is already on the heap, so
    // moving the pointer into the vector later does not change that address.
    auto binding = std::make_unique<Binding>();
    binding->view = this;
    binding->index = i;
    const Rect& rect = dialog.controls[i].control.rect;
    GtkWidget* widget = Build(*binding);
    gtk_widget_set_size_request(widget, rect.right - rect.left, rect.bottom - rect.top);
    gtk_fixed_put(GTK_FIXED(fixed), widget, rect.left, rect.top);
    // Must be set before Sync, which finds the widget through the binding. The widget is in the
    // container by now and belongs to it.
    binding->widget = widget;
    Sync(*binding);
    bindings_.push_back(std::move(binding));
  }
  g_signal_connect(window_, "key-press-event", G_CALLBACK(OnKey), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
  g_signal_connect(window_, "set-focus", G_CALLBACK(OnSetFocus), this);
  WatchActivation(window_);
}

GtkDialogView::~GtkDialogView() {
  // Set first because tearing down the window can still raise signals, such as a change of focus,
  // and the handlers must then find Acting null. The bindings they point to are destroyed only
  // after this body has run.
  closing_ = true;
  gtk_widget_destroy(window_);
  for (const auto& binding : bindings_)
    if (binding->css != nullptr) g_object_unref(binding->css);
}

// Makes the widget and connects its signals; Sync fills in the state afterwards. Buttons, checks
// and radios leave the switch to share the "clicked" connection at the end, while the other kinds
// return from their own case. Text, UpDown and Picture leave focus null, so the program cannot
// move the focus to them.
GtkWidget* GtkDialogView::Build(Binding& binding) {
  const ControlState& control = dialog_.controls[binding.index];
  const std::string label = MnemonicLabel(control.text);
  GtkWidget* widget = nullptr;
  switch (control.control.kind) {
    case ControlKind::Text:
      widget = gtk_label_new_with_mnemonic(label.c_str());
      gtk_label_set_line_wrap(GTK_LABEL(widget), TRUE);
      gtk_label_set_max_width_chars(GTK_LABEL(widget), 1);  // as wide as its place, not as its text
      gtk_label_set_xalign(GTK_LABEL(widget), 0);
      gtk_label_set_yalign(GTK_LABEL(widget), 0);
      return widget;
    case ControlKind::Button:
      widget = gtk_button_new_with_mnemonic(label.c_str());
      // GTK makes a widget the default only if it has this flag, so it has to be set before Show
      // asks for it.
      if ((control.control.style & control_style::kDefault) != 0) gtk_widget_set_can_default(widget, TRUE);
      break;
    case ControlKind::Check:
      widget = gtk_check_button_new_with_mnemonic(label.c_str());
      break;
    case ControlKind::Radio:
      // Each alone: the dialog keeps the groups, so that the program may check and uncheck as it likes.
      widget = gtk_radio_button_new_with_mnemonic(nullptr, label.c_str());
      break;
    case ControlKind::Edit:
      widget = gtk_entry_new();
      g_signal_connect(widget, "changed", G_CALLBACK(OnEntryChanged), &binding);
      if ((control.control.style & control_style::kNumber) != 0) {
        g_signal_connect(widget, "insert-text", G_CALLBACK(OnInsertText), nullptr);
        // Just a hint for input methods and on-screen keyboards; OnInsertText is what keeps other
        // characters out.
        gtk_entry_set_input_purpose(GTK_ENTRY(widget), GTK_INPUT_PURPOSE_DIGITS);
      }
      binding.focus = widget;
      return widget;
    case ControlKind::Trackbar: {
      const bool vertical = (control.control.style & control_style::kVertical) != 0;
      // With no adjustment given, the scale makes its own, which Sync sets to the control's range.
      widget = gtk_scale_new(vertical ? GTK_ORIENTATION_VERTICAL : GTK_ORIENTATION_HORIZONTAL, nullptr);
      gtk_scale_set_draw_value(GTK_SCALE(widget), FALSE);
      g_signal_connect(widget, "change-value", G_CALLBACK(OnChangeValue), &binding);
      binding.focus = widget;
      return widget;
    }
    case ControlKind::UpDown:
      widget = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
      gtk_box_pack_start(GTK_BOX(widget), ArrowButton("pan-up-symbolic", G_CALLBACK(OnUpArrow), binding), TRUE, TRUE, 0);
      gtk_box_pack_start(GTK_BOX(widget), ArrowButton("pan-down-symbolic", G_CALLBACK(OnDownArrow), binding), TRUE, TRUE, 0);
      return widget;
    case ControlKind::Picture:
      widget = gtk_drawing_area_new();
      g_signal_connect(widget, "draw", G_CALLBACK(OnDrawPicture), &binding);
      return widget;
    case ControlKind::Combo:
      widget = gtk_combo_box_text_new();
      g_signal_connect(widget, "changed", G_CALLBACK(OnComboChanged), &binding);
      binding.focus = widget;
      return widget;
    case ControlKind::List: {
      GtkListStore* store = gtk_list_store_new(1, G_TYPE_STRING);
      GtkWidget* tree = gtk_tree_view_new_with_model(GTK_TREE_MODEL(store));
      // The tree holds its own reference, so the store now goes away with it.
      g_object_unref(store);
      gtk_tree_view_set_headers_visible(GTK_TREE_VIEW(tree), FALSE);
      gtk_tree_view_insert_column_with_attributes(GTK_TREE_VIEW(tree), -1, "", gtk_cell_renderer_text_new(), "text", 0,
                                                  nullptr);
      // The selection object raises the change, not the tree, hence the two connections on
      // different objects.
      g_signal_connect(gtk_tree_view_get_selection(GTK_TREE_VIEW(tree)), "changed", G_CALLBACK(OnListSelection), &binding);
      g_signal_connect(tree, "row-activated", G_CALLBACK(OnRowActivated), &binding);
      widget = gtk_scrolled_window_new(nullptr, nullptr);
      gtk_scrolled_window_set_shadow_type(GTK_SCROLLED_WINDOW(widget), GTK_SHADOW_IN);
      gtk_container_add(GTK_CONTAINER(widget), tree);
      binding.focus = tree;
      return widget;
    }
  }
  g_signal_connect(widget, "clicked", G_CALLBACK(OnClicked), &binding);
  binding.focus = widget;
  return widget;
}

// The font as CSS: the face the font resolved to, at its cell height.
std::string FontCss(const Font* font) {
  // No font gives an empty sheet, which returns the widget to the theme's font. A height of 16
  // gives "font-size: 16px".
  if (font == nullptr) return "";
  return "* { font-family: \"" + font->FamilyName() + "\"; font-size: " + std::to_string(font->Description().height) +
         "px; }";
}

// Copies one control's whole state into its widget, whatever part of it changed. The signals this
// raises are ignored because syncing_ is up from here to the end, so a new early return would have
// to lower it again.
void GtkDialogView::Sync(Binding& binding) {
  const ControlState& control = dialog_.controls[binding.index];
  ++syncing_;
  GtkWidget* widget = binding.widget;
  if (control.destroyed) {
    // Hiding alone would not last: a control destroyed before Show would come back with
    // gtk_widget_show_all. Its binding stays in place, so the later indices still fit.
    gtk_widget_set_no_show_all(widget, TRUE);
    gtk_widget_hide(widget);
  }
  gtk_widget_set_sensitive(widget, control.enabled);
  // Fonts are compared by address, so the sheet is parsed again only when the control is given
  // another font object.
  if (control.font != binding.font) {
    binding.font = control.font;
    // The style goes on the part that shows the text: for a list that is the tree, not the
    // scrolled window around it.
    GtkWidget* styled = binding.focus != nullptr ? binding.focus : widget;
    if (binding.css == nullptr) {
      binding.css = gtk_css_provider_new();
      gtk_style_context_add_provider(gtk_widget_get_style_context(styled), GTK_STYLE_PROVIDER(binding.css),
                                     GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
    }
    gtk_css_provider_load_from_data(binding.css, FontCss(control.font).c_str(), -1, nullptr);
  }
  switch (control.control.kind) {
    case ControlKind::Text:
      gtk_label_set_text_with_mnemonic(GTK_LABEL(widget), MnemonicLabel(control.text).c_str());
      break;
    case ControlKind::Button:
      gtk_button_set_label(GTK_BUTTON(widget), MnemonicLabel(control.text).c_str());
      break;
    case ControlKind::Check:
    case ControlKind::Radio:
      gtk_button_set_label(GTK_BUTTON(widget), MnemonicLabel(control.text).c_str());
      // Changing the state this way raises "clicked" just as the player would; without syncing_ it
      // would reach the record as another click.
      gtk_toggle_button_set_active(GTK_TOGGLE_BUTTON(widget), control.checked);
      break;
    case ControlKind::Edit: {
      const std::string text = Utf8(control.text);
      // While the player types, the record already has the same text. Writing it again would throw
      // the cursor to the end on each key, so it is set only when it differs.
      if (text != gtk_entry_get_text(GTK_ENTRY(widget))) {
        gtk_entry_set_text(GTK_ENTRY(widget), text.c_str());
        gtk_editable_set_position(GTK_EDITABLE(widget), -1);
      }
      break;
    }
    case ControlKind::Combo: {
      GtkComboBoxText* combo = GTK_COMBO_BOX_TEXT(widget);
      // The items are rebuilt from nothing each time. Emptying the list and choosing the entry
      // both raise "changed", which OnComboChanged ignores during a sync. A selection of -1 leaves
      // no entry chosen.
      gtk_combo_box_text_remove_all(combo);
      for (const std::string& item : control.items) gtk_combo_box_text_append_text(combo, Utf8(item).c_str());
      gtk_combo_box_set_active(GTK_COMBO_BOX(combo), control.selection);
      break;
    }
    case ControlKind::List: {
      GtkTreeView* tree = GTK_TREE_VIEW(binding.focus);
      GtkListStore* store = GTK_LIST_STORE(gtk_tree_view_get_model(tree));
      // Clearing also loses the selection, so it is put back from the record below and scrolled
      // into view.
      gtk_list_store_clear(store);
      for (const std::string& item : control.items)
        gtk_list_store_insert_with_values(store, nullptr, -1, 0, Utf8(item).c_str(), -1);
      GtkTreeSelection* selection = gtk_tree_view_get_selection(tree);
      if (control.selection < 0) {
        gtk_tree_selection_unselect_all(selection);
      } else {
        GtkTreePath* path = gtk_tree_path_new_from_indices(control.selection, -1);
        gtk_tree_selection_select_path(selection, path);
        gtk_tree_view_scroll_to_cell(tree, path, nullptr, FALSE, 0, 0);
        gtk_tree_path_free(path);
      }
      break;
    }
    case ControlKind::Trackbar: {
      // The control's minimum may be the larger number, but GTK needs the lower bound first: 100
      // and 0 become a range of 0 to 100.
      const double low = std::min(control.minimum, control.maximum);
      const double high = std::max(control.minimum, control.maximum);
      GtkAdjustment* adjustment = gtk_range_get_adjustment(GTK_RANGE(widget));
      // The last argument, the page size, is 0 because GTK stops the thumb at the upper bound
      // minus that size; with 10, a range up to 100 would end at 90. The player's page step is the
      // argument before it.
      gtk_adjustment_configure(adjustment, control.position, low, high, 1, control.page, 0);
      break;
    }
    case ControlKind::Picture:
      // Only asks for a redraw; OnDrawPicture reads the pixels from the record when GTK gets to
      // it.
      gtk_widget_queue_draw(widget);
      break;
    case ControlKind::UpDown:
      break;
  }
  --syncing_;
}

void GtkDialogView::Show() {
  gtk_widget_show_all(window_);
  for (const auto& binding : bindings_) {
    const ControlState& control = Control(*binding);
    // The kind is tested along with the style bit, as Build gave the default flag to buttons
    // alone.
    if ((control.control.style & control_style::kDefault) != 0 && control.control.kind == ControlKind::Button)
      gtk_widget_grab_default(binding->widget);
  }
  FocusChanged();
  gtk_window_present(GTK_WINDOW(window_));
}

void GtkDialogView::FocusMoved(GtkWidget* focus) {
  DialogRecord* dialog = Acting();
  // GTK passes null when the window is left without a focused widget; the record then keeps its
  // focus.
  if (dialog == nullptr || focus == nullptr) return;
  for (const auto& binding : bindings_) {
    // The focus may land on an inner part, such as a list's tree inside its scrolled window, so
    // ancestors count as well. The arrows of an up-down cannot take it.
    if (focus == binding->widget || gtk_widget_is_ancestor(focus, binding->widget)) {
      dialog->UserFocus(Control(*binding).control.id);
      return;
    }
  }
}

void GtkDialogView::ControlChanged(const ControlState& control) {
  for (const auto& binding : bindings_)
    if (&Control(*binding) == &control) Sync(*binding);
}

void GtkDialogView::FocusChanged() {
  // A negative index means that no control has the focus. The upper bound also matters while the
  // constructor is still filling bindings_.
  if (dialog_.focus < 0 || static_cast<size_t>(dialog_.focus) >= bindings_.size()) return;
  // Grabbing the focus raises "set-focus", which would otherwise come back to the record as the
  // player's doing.
  ++syncing_;
  if (GtkWidget* focus = bindings_[static_cast<size_t>(dialog_.focus)]->focus) gtk_widget_grab_focus(focus);
  --syncing_;
}

}  // namespace

std::unique_ptr<DialogView> MakeGtkDialogView(DialogRecord& dialog) { return std::make_unique<GtkDialogView>(dialog); }

}  // namespace gtk
}  // namespace host
