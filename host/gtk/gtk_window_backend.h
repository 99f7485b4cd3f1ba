#pragma once

#include "host/window_backend.h"

namespace host {
namespace gtk {

// The GTK window backend (one per program).
WindowBackend& WindowBackendInstance();

}  // namespace gtk
}  // namespace host
