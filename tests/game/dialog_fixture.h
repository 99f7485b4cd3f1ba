#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/dialog_user.h"
#include "host/key.h"
#include "host/module.h"
#include "host/pixel_view.h"
#include "host/window_handle.h"

// The game's dialogs as the player meets them headless, for the scope: the program's own templates, a main
// window that logs what it is sent (unless there is one already), the settings and the run-state word at their defaults, no box left
// over. Each dialog plays the steps queued for it (host/dialog_user.h).
class DialogHost {
 public:
  DialogHost();
  ~DialogHost();
  DialogHost(const DialogHost&) = delete;
  DialogHost& operator=(const DialogHost&) = delete;

  // The command ids the main window this made was sent, in order.
  std::vector<uint32_t> TakeCommands();
  // The message boxes shown, as "caption: text".
  std::vector<std::string> TakeBoxes();

 private:
  const host::Module program_;
  host::WindowHandle window_ = nullptr;  // made here
};

// The colour of a pixel of a picture control (0xRRGGBB).
uint32_t PixelAt(host::DialogHandle dialog, int id, int x, int y);
