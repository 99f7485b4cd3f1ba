#pragma once

#include <memory>

#include "host/dialog_view.h"

namespace host {
namespace gtk {

// A dialog as a modal GTK window: the template's controls as widgets at their places in a GtkFixed. Signal
// handlers only report the player's actions to the dialog (host/dialog_record.h); the dialog's loop calls
// the procedure.
std::unique_ptr<DialogView> MakeGtkDialogView(DialogRecord& dialog);

}  // namespace gtk
}  // namespace host
