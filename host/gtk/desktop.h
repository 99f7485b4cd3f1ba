#pragma once

// The desktop backend: GTK 3 shows the windows, menus, message boxes and dialogs of host/ and the frames
// presented to the windows. Until it is installed everything stays headless.
namespace host {

// Installs it when a display can be opened; false without one (headless stays). Call once, on the thread
// that will pump messages, before any window exists.
bool UseDesktop();

}  // namespace host
