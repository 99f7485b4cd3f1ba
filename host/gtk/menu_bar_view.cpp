/*
 * Turns a host menu into GTK menu widgets, keeps the two in step and reports chosen commands to
 * the window. Build records one entry per menu item, and the later steps walk that flat list
 * rather than the GTK tree. An entry finds its item by menu and index, which holds only while the
 * structure version is the one read at construction, so Sync compares versions before it touches
 * an item.
 */
#include "host/gtk/menu_bar_view.h"

#include "host/encoding.h"
#include "host/gtk/gtk_window.h"
#include "host/window_events.h"

namespace host {
namespace gtk {

// Scans after the conversion to UTF-8, because the second byte of a CP932 character can equal an
// underscore. For example "&Save_As && Quit" becomes "_Save__As & Quit".
std::string MnemonicLabel(const std::string& caption) {
  std::string label;
  const std::string utf8 = Cp932ToUtf8(caption);
  for (size_t i = 0; i < utf8.size(); ++i) {
    const char c = utf8[i];
    if (c == '_') {
      label += "__";
    } else if (c == '&' && i + 1 < utf8.size() && utf8[i + 1] == '&') {
      label += '&';
      ++i;
    } else if (c == '&') {
      label += '_';
    } else {
      label += c;
    }
  }
  return label;
}

MenuBarView::MenuBarView(WindowHandle window, Menu& menu)
    : window_(window), menu_(menu), version_(menu.StructureVersion()), bar_(gtk_menu_bar_new()) {
  // A new widget's reference is floating; sinking it gives the view its own, so bar_ stays valid
  // until the destructor whatever its container does.
  g_object_ref_sink(bar_);
  Build(menu, bar_);
  gtk_widget_show_all(bar_);
}

MenuBarView::~MenuBarView() {
  gtk_widget_destroy(bar_);
  g_object_unref(bar_);
}

void MenuBarView::Build(Menu& menu, GtkWidget* shell) {
  const std::vector<MenuItem>& items = menu.Items();
  for (size_t i = 0; i < items.size(); ++i) {
    const MenuItem& item = items[i];
    Entry entry;
    entry.menu = &menu;
    entry.index = i;
    if (item.separator) {
      entry.widget = gtk_separator_menu_item_new();
    } else if (item.popup != nullptr) {
      entry.widget = gtk_menu_item_new_with_mnemonic(MnemonicLabel(item.text).c_str());
      GtkWidget* popup = gtk_menu_new();
      gtk_menu_item_set_submenu(GTK_MENU_ITEM(entry.widget), popup);
      // The recursion records the popup's items before the popup's own entry, which is pushed
      // below.
      Build(*item.popup, popup);
    } else {
      entry.check = item.radio || item.checked;
      entry.widget = entry.check ? gtk_check_menu_item_new_with_mnemonic(MnemonicLabel(item.text).c_str())
                                 : gtk_menu_item_new_with_mnemonic(MnemonicLabel(item.text).c_str());
      g_object_set_data(G_OBJECT(entry.widget), "sorvind-command", GUINT_TO_POINTER(item.id));
      // Connected after, so a check item has already toggled itself when OnActivate puts the
      // menu's state back.
      g_signal_connect_after(entry.widget, "activate", G_CALLBACK(&MenuBarView::OnActivate), this);
    }
    gtk_menu_shell_append(GTK_MENU_SHELL(shell), entry.widget);
    entries_.push_back(entry);
    Show(entries_.back());
  }
}

void MenuBarView::Show(const Entry& entry) {
  const MenuItem& item = entry.menu->Items()[entry.index];
  if (item.separator) return;
  // Only what differs: the waits grey and enable items at every page.
  if (gtk_widget_get_sensitive(entry.widget) == item.grayed) gtk_widget_set_sensitive(entry.widget, !item.grayed);
  GtkWidget* label = gtk_bin_get_child(GTK_BIN(entry.widget));
  const std::string text = MnemonicLabel(item.text);
  // gtk_label_get_label returns the text with its mnemonic underscores, so it compares directly
  // with MnemonicLabel's result.
  if (GTK_IS_LABEL(label) && text != gtk_label_get_label(GTK_LABEL(label)))
    gtk_label_set_text_with_mnemonic(GTK_LABEL(label), text.c_str());
  if (!entry.check) return;
  GtkCheckMenuItem* check = GTK_CHECK_MENU_ITEM(entry.widget);
  if (gtk_check_menu_item_get_draw_as_radio(check) != item.radio) gtk_check_menu_item_set_draw_as_radio(check, item.radio);
  if (gtk_check_menu_item_get_active(check) == item.checked) return;
  // GTK emits "activate" within the call below; without the flag OnActivate would report the
  // program's own update as a player's choice.
  syncing_ = true;  // setting it activates the item
  gtk_check_menu_item_set_active(check, item.checked);
  syncing_ = false;
}

bool MenuBarView::Sync() {
  // Checked first, since after a structure change an entry's index may point at another item or
  // past the end.
  if (menu_.StructureVersion() != version_) return false;
  // A plain item cannot turn into a check item or back: one built unchecked has check false, and
  // once its item is checked a new bar is needed. This pass ends before a widget is changed.
  for (const Entry& entry : entries_) {
    const MenuItem& item = entry.menu->Items()[entry.index];
    if (!item.separator && item.popup == nullptr && entry.check != (item.radio || item.checked)) return false;
  }
  for (const Entry& entry : entries_) Show(entry);
  return true;
}

GtkWidget* MenuBarView::CommandWidget(uint32_t id) const {
  for (const Entry& entry : entries_) {
    const MenuItem& item = entry.menu->Items()[entry.index];
    if (!item.separator && item.popup == nullptr && item.id == id) return entry.widget;
  }
  return nullptr;
}

// Skips entries of nested popups, which lie between the titles. With File and Help holding one
// item each the order is item, File, item, Help, so position 1 gives Help.
GtkWidget* MenuBarView::TitleWidget(int position) const {
  int at = 0;
  for (const Entry& entry : entries_) {
    if (entry.menu != &menu_) continue;
    if (at++ == position) return entry.widget;
  }
  return nullptr;
}

void MenuBarView::OnActivate(GtkMenuItem* widget, gpointer data) {
  Guarded("activate", [&] {
    auto* view = static_cast<MenuBarView*>(data);
    if (view->syncing_) return;
    // GTK toggled a check item itself; the menu says what it shows.
    for (const Entry& entry : view->entries_)
      if (entry.widget == GTK_WIDGET(widget) && entry.check) view->Show(entry);
    ReportMenuChoice(view->window_, GPOINTER_TO_UINT(g_object_get_data(G_OBJECT(widget), "sorvind-command")));
  });
}

}  // namespace gtk
}  // namespace host
