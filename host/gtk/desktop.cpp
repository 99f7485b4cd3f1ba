#include "host/gtk/desktop.h"

#include <gtk/gtk.h>

#include <thread>

#include "host/dialog_view.h"
#include "host/gtk/gtk_dialog.h"
#include "host/gtk/gtk_message_box.h"
#include "host/gtk/gtk_present.h"
#include "host/gtk/gtk_window_backend.h"
#include "host/present.h"

namespace host {

bool UseDesktop() {
  if (!gtk_init_check(nullptr, nullptr)) return false;
  // F10 is the program's accelerator, not the key that opens the menu bar. (None rather than "", which GTK
  // would leak at every key it looks at.)
  g_object_set(gtk_settings_get_default(), "gtk-menu-bar-accel", nullptr, nullptr);
  gtk::SetMessageBoxThread(std::this_thread::get_id());
  SetWindowBackend(&gtk::WindowBackendInstance());
  SetMessageBoxBackend(&gtk::ShowGtkMessageBox);
  SetDialogViewMaker(&gtk::MakeGtkDialogView);
  SetPresentBackend(&gtk::PresentFrame);
  return true;
}

}  // namespace host
