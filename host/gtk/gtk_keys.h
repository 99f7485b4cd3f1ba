#pragma once

#include <gtk/gtk.h>

#include "host/window_events.h"

namespace host {
namespace gtk {

// A GDK key event as a key report; code 0 for keys the program has no code for.
KeyReport KeyReportOf(const GdkEventKey& event);

}  // namespace gtk
}  // namespace host
