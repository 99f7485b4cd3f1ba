/*
 * Builds menus from a module's resources, owns them in one list, and finds or changes their items
 * by command or position. A change anywhere climbs the parent links to the bar, whose attached
 * window, if there is one, then redraws its menu. Adding or deleting an item also raises the
 * version count on the bar. Handles are plain pointers to menus owned by that list or by a popup
 * item, so they last only as long as their owner.
 */
#include "host/menu.h"

#include <algorithm>

#include "host/encoding.h"
#include "host/trace.h"
#include "host/window.h"

namespace host {
namespace {

// Bars made by LoadMenu and not yet destroyed.
std::vector<std::unique_ptr<Menu>>& LiveMenus() {
  static std::vector<std::unique_ptr<Menu>> menus;
  return menus;
}

// Takes the flag words from index `from` on, in any order. An unknown word stops it with the error
// set; Build then gives up and the half-flagged item is dropped.
bool Flag(const ResourceStatement& statement, size_t from, MenuItem& item, std::string& error) {
  for (size_t i = from; i < statement.words.size(); ++i) {
    const std::string& word = statement.words[i];
    if (word == "grayed") {
      item.grayed = true;
    } else if (word == "checked") {
      item.checked = true;
    } else if (word == "radio") {
      item.radio = true;
    } else {
      error = "unknown item flag \"" + word + "\"";
      return false;
    }
  }
  return true;
}

// Calls itself for the block of each popup. The line is updated before a statement is checked, so
// after a failure at any depth it still names the statement at fault. The menu may then be partly
// filled, and LoadMenu discards it.
bool Build(const std::vector<ResourceStatement>& block, Menu& menu, std::string& error, int& line) {
  for (const ResourceStatement& statement : block) {
    line = statement.line;
    const std::vector<std::string>& w = statement.words;
    MenuItem item;
    if (w.size() == 1 && w[0] == "separator" && statement.block.empty()) {
      item.separator = true;
    } else if (w.size() == 2 && w[0] == "popup" && statement.quoted[1]) {
      item.text = Utf8ToCp932(w[1]);
      item.popup = std::make_unique<Menu>();
      // The popup is filled before it has a parent, so these appends count on the popup itself and
      // reach no window.
      if (!Build(statement.block, *item.popup, error, line)) return false;
    } else if (w.size() >= 3 && w[0] == "item" && statement.quoted[2] && statement.block.empty()) {
      const int id = ParseResourceNumber(w[1]);
      // ParseResourceNumber gives -1 for a word that is not a number, so one test covers both that
      // and the range. 0 is refused because it stands for items without a command.
      if (id <= 0 || id > 0xFFFF) {
        error = "bad command id \"" + w[1] + "\"";
        return false;
      }
      item.id = static_cast<uint32_t>(id);
      item.text = Utf8ToCp932(w[2]);
      if (!Flag(statement, 3, item, error)) return false;
    } else {
      error = "expected popup, item or separator";
      return false;
    }
    menu.Append(std::move(item));
  }
  return true;
}

// Reports edits made straight to an item's fields, which Menu does not notice by itself.
void Notify(MenuHandle menu) {
  if (menu != nullptr) menu->Changed();
}

}  // namespace

Menu& Menu::Root() {
  Menu* menu = this;
  while (menu->parent_ != nullptr) menu = menu->parent_;
  return *menu;
}

// Searches depth first, so with duplicate commands the first in menu order wins. The result points
// into items_ and may dangle after items are added to or deleted from that menu.
MenuItem* Menu::FindCommand(uint32_t id) {
  for (MenuItem& item : items_) {
    if (item.popup != nullptr) {
      if (MenuItem* found = item.popup->FindCommand(id)) return found;
    } else if (!item.separator && item.id == id) {
      return &item;
    }
  }
  return nullptr;
}

void Menu::ForEachCommand(const std::function<void(MenuItem&)>& visit) {
  for (MenuItem& item : items_) {
    if (item.popup != nullptr) {
      item.popup->ForEachCommand(visit);
    } else if (!item.separator) {
      visit(item);
    }
  }
}

void Menu::Append(MenuItem item) {
  // Must come before the move below, which empties item.popup. The popup's own address does not
  // change when items_ grows, so the parent links of its children stay valid.
  if (item.popup != nullptr) item.popup->parent_ = this;
  items_.push_back(std::move(item));
  ++Root().structure_version_;
  Changed();
}

bool Menu::DeleteAt(size_t position) {
  if (position >= items_.size()) return false;
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(position));
  ++Root().structure_version_;
  Changed();
  return true;
}

void Menu::Changed() {
  Menu& root = Root();
  if (root.attached_ != nullptr) DrawMenuBar(root.attached_);
}

MenuHandle LoadMenu(InstanceHandle instance, int id) {
  if (instance == nullptr) return nullptr;
  const ResourceStatement* resource = instance->FindResource("menu", id);
  if (resource == nullptr) return nullptr;
  auto menu = std::make_unique<Menu>();
  std::string error;
  int line = resource->line;
  if (resource->words.size() != 2 || !Build(resource->block, *menu, error, line)) {
    // Build sets an error whenever it fails, so an empty one means the word count was wrong and
    // Build never ran.
    if (error.empty()) error = "expected \"menu <id> {\"";
    WriteDebugOutput(("menu " + std::to_string(id) + ", line " + std::to_string(line) + ": " + error + "\n").c_str());
    return nullptr;
  }
  LiveMenus().push_back(std::move(menu));
  return LiveMenus().back().get();
}

void DestroyMenu(MenuHandle menu) {
  // A popup is refused because its item in the parent owns it.
  if (menu == nullptr || menu->Parent() != nullptr) return;
  std::vector<std::unique_ptr<Menu>>& menus = LiveMenus();
  const auto it = std::find_if(menus.begin(), menus.end(), [menu](const auto& live) { return live.get() == menu; });
  if (it == menus.end()) return;
  // The window lets go of the bar first, as the erase frees it along with its popups.
  if (menu->AttachedWindow() != nullptr) SetMenu(menu->AttachedWindow(), nullptr);
  menus.erase(it);
}

// Only compares addresses and never reads through the handle, so a destroyed one can be asked
// about. Popups answer false.
bool IsMenu(MenuHandle menu) {
  if (menu == nullptr) return false;
  for (const std::unique_ptr<Menu>& live : LiveMenus())
    if (live.get() == menu) return true;
  return false;
}

int GetMenuItemCount(MenuHandle menu) { return menu == nullptr ? -1 : static_cast<int>(menu->Items().size()); }

MenuHandle GetSubMenu(MenuHandle menu, int position) {
  if (menu == nullptr || position < 0 || static_cast<size_t>(position) >= menu->Items().size()) return nullptr;
  return menu->Items()[static_cast<size_t>(position)].popup.get();
}

bool DeleteMenuAt(MenuHandle menu, int position) {
  return menu != nullptr && position >= 0 && menu->DeleteAt(static_cast<size_t>(position));
}

bool EnableMenuCommand(MenuHandle menu, uint32_t id, bool enabled) {
  MenuItem* item = menu == nullptr ? nullptr : menu->FindCommand(id);
  if (item == nullptr) return false;
  // Already in the wanted state counts as success and causes no redraw.
  if (item->grayed == !enabled) return true;
  item->grayed = !enabled;
  Notify(menu);
  return true;
}

bool IsMenuCommandEnabled(MenuHandle menu, uint32_t id) {
  const MenuItem* item = menu == nullptr ? nullptr : menu->FindCommand(id);
  return item != nullptr && !item->grayed;
}

bool SetMenuCommandText(MenuHandle menu, uint32_t id, const char* text) {
  MenuItem* item = menu == nullptr ? nullptr : menu->FindCommand(id);
  if (item == nullptr || text == nullptr) return false;
  item->text = text;
  Notify(menu);
  return true;
}

// The range is inclusive: with 10, 12 and 11, items 10 and 12 lose their mark and 11 gets it. The
// window is told once, after the whole group is consistent.
bool CheckMenuRadioCommand(MenuHandle menu, uint32_t first, uint32_t last, uint32_t check) {
  if (menu == nullptr) return false;
  bool found = false;
  menu->ForEachCommand([&](MenuItem& item) {
    if (item.id < first || item.id > last) return;
    item.checked = item.id == check;
    if (item.checked) {
      item.radio = true;
      found = true;
    }
  });
  Notify(menu);
  return found;
}

}  // namespace host
