#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <vector>

#include "host/menu.h"

// A GtkMenuBar that shows a host::Menu: built from it, kept in step with it, and reporting the items the
// player chooses to the window. Check and radio items show the menu's state, never GTK's own toggling.
namespace host {
namespace gtk {

class MenuBarView {
 public:
  MenuBarView(WindowHandle window, Menu& menu);
  ~MenuBarView();
  MenuBarView(const MenuBarView&) = delete;
  MenuBarView& operator=(const MenuBarView&) = delete;

  GtkWidget* Widget() const { return bar_; }
  // Shows the menu as it is now; answers false when its items changed so that it must be built again.
  bool Sync();

  // The widget of a command item, or of the bar's popup title at a position; null if none.
  GtkWidget* CommandWidget(uint32_t id) const;
  GtkWidget* TitleWidget(int position) const;

 private:
  struct Entry {
    GtkWidget* widget = nullptr;
    Menu* menu = nullptr;  // the item is menu->Items()[index] while the structure is unchanged
    size_t index = 0;
    bool check = false;    // a GtkCheckMenuItem
  };

  void Build(Menu& menu, GtkWidget* shell);
  void Show(const Entry& entry);
  static void OnActivate(GtkMenuItem* item, gpointer view);

  WindowHandle window_;
  Menu& menu_;
  uint32_t version_;
  GtkWidget* bar_ = nullptr;
  std::vector<Entry> entries_;
  bool syncing_ = false;
};

// A Shift-JIS caption with "&" mnemonics as a GTK label (UTF-8, "_" mnemonics).
std::string MnemonicLabel(const std::string& caption);

}  // namespace gtk
}  // namespace host
