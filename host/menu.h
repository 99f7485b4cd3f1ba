#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/module.h"
#include "host/window_handle.h"

// Menus: a bar of popups, each a list of command items, separators and nested popups. The window shows the
// menu attached to it (host/window.h: SetMenu) and keeps showing every change made to it; choosing an item
// posts its command to that window. Texts are Shift-JIS; "&" marks the mnemonic letter.
namespace host {

class Menu;
using MenuHandle = Menu*;

struct MenuItem {
  uint32_t id = 0;  // the command; 0 for popups and separators
  std::string text;
  bool separator = false;
  bool grayed = false;   // shown grey and not chosen
  bool checked = false;
  bool radio = false;    // checked with a bullet (one of a group) rather than a tick
  std::unique_ptr<Menu> popup;
};

class Menu {
 public:
  Menu() = default;
  Menu(const Menu&) = delete;
  Menu& operator=(const Menu&) = delete;

  const std::vector<MenuItem>& Items() const { return items_; }
  // The bar or popup this one hangs in; null for a bar.
  Menu* Parent() const { return parent_; }
  Menu& Root();

  // The item with this command here or in a nested popup, or null.
  MenuItem* FindCommand(uint32_t id);
  // Every command item here and in nested popups, in menu order.
  void ForEachCommand(const std::function<void(MenuItem&)>& visit);

  // Changes report to the window the menu is attached to; structure changes (items added or deleted)
  // count separately so that a backend knows when to rebuild rather than update.
  void Append(MenuItem item);
  bool DeleteAt(size_t position);
  void Changed();

  WindowHandle AttachedWindow() const { return attached_; }
  void SetAttachedWindow(WindowHandle window) { attached_ = window; }
  uint32_t StructureVersion() const { return structure_version_; }

 private:
  std::vector<MenuItem> items_;
  Menu* parent_ = nullptr;
  WindowHandle attached_ = nullptr;  // set on the bar only
  uint32_t structure_version_ = 0;   // kept on the bar
};

// "menu <id> { ... }" of the module: statements `popup "text" { ... }`, `item <id> "text" [grayed]
// [checked] [radio]` and `separator`. Null when the module has no such menu or it is malformed (traced).
MenuHandle LoadMenu(InstanceHandle instance, int id);
// A menu attached to a window is destroyed with the window; others by this. Popups go with their bar.
void DestroyMenu(MenuHandle menu);
// A bar made by LoadMenu and not destroyed.
bool IsMenu(MenuHandle menu);

int GetMenuItemCount(MenuHandle menu);
MenuHandle GetSubMenu(MenuHandle menu, int position);
// Deletes the item at the position, and its popup with it.
bool DeleteMenuAt(MenuHandle menu, int position);

// By command, searching nested popups; false when no item has the command.
bool EnableMenuCommand(MenuHandle menu, uint32_t id, bool enabled);
bool IsMenuCommandEnabled(MenuHandle menu, uint32_t id);
bool SetMenuCommandText(MenuHandle menu, uint32_t id, const char* text);
// Every item with a command in first..last is unchecked and the one with `check` checked as a radio item;
// answers whether that one exists (when it does not, the group is left with none checked).
bool CheckMenuRadioCommand(MenuHandle menu, uint32_t first, uint32_t last, uint32_t check);

}  // namespace host
