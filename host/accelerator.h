#pragma once

#include <cstdint>
#include <vector>

#include "host/module.h"
#include "host/window.h"

// Accelerator tables: key combinations that stand for menu commands.
namespace host {

struct Accelerator {
  uint32_t key = 0;        // host::key code
  uint32_t modifiers = 0;  // host::modifier bits that must be held, and no others
  uint32_t command = 0;
};

struct AcceleratorTable {
  std::vector<Accelerator> entries;
};
using AcceleratorHandle = const AcceleratorTable*;

// "accelerators <id> { ... }" of the module: one `<keys> <command>` per line, keys written as
// "Ctrl+Z", "Alt+Return", "F10" (host::KeyCodeOfName with Ctrl+, Alt+, Shift+ before it). The table lives as
// long as the program; null when absent or malformed (traced).
AcceleratorHandle LoadAccelerators(InstanceHandle instance, int id);

// A key-down (kKeyDown or kSysKeyDown) that matches an entry is sent to the window as kCommand with high word
// 1 and answers true; so does one whose command is a grey item of the window's menu, which sends nothing.
// Anything else answers false and sends nothing.
bool TranslateAccelerator(WindowHandle window, AcceleratorHandle table, const Message& message);

}  // namespace host
