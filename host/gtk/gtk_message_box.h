#pragma once

#include <thread>

#include "host/message_box.h"

namespace host {
namespace gtk {

// Message boxes as modal GTK dialogs over their owner, for the thread that runs GTK; from any other thread
// the headless policy answers.
void SetMessageBoxThread(std::thread::id gtk_thread);
MessageBoxAnswer ShowGtkMessageBox(WindowHandle owner, const char* text, const char* caption,
                                   const MessageBoxStyle& style);

}  // namespace gtk
}  // namespace host
