/*
 * Turns accelerator resources into tables and matches key-down messages against them.
 * LoadAccelerators looks in a cache shared by the whole process, and on a miss has Build parse the
 * resource, with ParseKeys reading each key combination. Only a completely parsed table is cached,
 * so a malformed one is parsed and traced again at the next call. TranslateAccelerator then takes
 * the table and sends at most one command per message.
 */
#include "host/accelerator.h"

#include <memory>
#include <string>

#include "host/key.h"
#include "host/trace.h"

namespace host {
namespace {

// The table sits behind a pointer so that handles already given out stay valid when the vector
// grows and moves its elements.
struct Loaded {
  InstanceHandle instance = nullptr;
  int id = 0;
  std::unique_ptr<AcceleratorTable> table;
};

std::vector<Loaded>& LoadedTables() {
  static std::vector<Loaded> tables;
  return tables;
}

// Strips modifier prefixes in whatever order they stand until a whole pass finds none.
// "Shift+Ctrl+Z" loses "Shift+" in the first pass and "Ctrl+" in the second; the third finds
// nothing and leaves "Z" as the key name.
bool ParseKeys(const std::string& keys, Accelerator& out) {
  static const struct {
    const char* prefix;
    uint32_t modifier;
  } kModifiers[] = {{"Ctrl+", modifier::kControl}, {"Alt+", modifier::kAlt}, {"Shift+", modifier::kShift}};
  size_t at = 0;
  for (bool more = true; more;) {
    more = false;
    for (const auto& m : kModifiers) {
      const std::string prefix = m.prefix;
      if (keys.compare(at, prefix.size(), prefix) == 0) {
        out.modifiers |= m.modifier;
        at += prefix.size();
        more = true;
      }
    }
  }
  out.key = KeyCodeOfName(keys.c_str() + at);
  return out.key != 0;
}

// Keeps line at the statement being parsed, so that on failure the caller can trace where it
// stopped. The table may then hold the earlier entries, and the caller drops it.
bool Build(const ResourceStatement& resource, AcceleratorTable& table, std::string& error, int& line) {
  if (resource.words.size() != 2) {
    error = "expected \"accelerators <id> {\"";
    return false;
  }
  for (const ResourceStatement& statement : resource.block) {
    line = statement.line;
    Accelerator entry;
    // A wrong word count becomes -1 and fails the same range test as a bad number. Commands must
    // fit in 16 bits because the high word carries the 1 when they are sent.
    const int command = statement.words.size() == 2 ? ParseResourceNumber(statement.words[1]) : -1;
    if (command <= 0 || command > 0xFFFF || !statement.block.empty()) {
      error = "expected \"<keys> <command>\"";
      return false;
    }
    if (!ParseKeys(statement.words[0], entry)) {
      error = "unknown keys \"" + statement.words[0] + "\"";
      return false;
    }
    entry.command = static_cast<uint32_t>(command);
    table.entries.push_back(entry);
  }
  return true;
}

}  // namespace

AcceleratorHandle LoadAccelerators(InstanceHandle instance, int id) {
  if (instance == nullptr) return nullptr;
  for (const Loaded& loaded : LoadedTables())
    if (loaded.instance == instance && loaded.id == id) return loaded.table.get();
  const ResourceStatement* resource = instance->FindResource("accelerators", id);
  if (resource == nullptr) return nullptr;
  auto table = std::make_unique<AcceleratorTable>();
  std::string error;
  int line = resource->line;
  if (!Build(*resource, *table, error, line)) {
    WriteDebugOutput(("accelerators " + std::to_string(id) + ", line " + std::to_string(line) + ": " + error + "\n").c_str());
    return nullptr;
  }
  LoadedTables().push_back(Loaded{instance, id, std::move(table)});
  return LoadedTables().back().table.get();
}

bool TranslateAccelerator(WindowHandle window, AcceleratorHandle table, const Message& message) {
  if (table == nullptr || !IsWindow(window)) return false;
  if (message.message != msg::kKeyDown && message.message != msg::kSysKeyDown) return false;
  constexpr uint32_t kHeld = modifier::kShift | modifier::kControl | modifier::kAlt;
  for (const Accelerator& entry : table->entries) {
    // The mask drops modifier bits other than these three, so they cannot prevent a match. The
    // first matching entry decides.
    if (entry.key != message.wparam || entry.modifiers != (message.modifiers & kHeld)) continue;
    const MenuHandle menu = GetMenu(window);
    const MenuItem* item = menu != nullptr ? menu->FindCommand(entry.command) : nullptr;
    // A command that the menu lacks, or a window without a menu, still gets the message. Command
    // 0x64 goes out as 0x10064.
    if (item == nullptr || !item->grayed) SendMessage(window, msg::kCommand, entry.command | (1u << 16), 0);
    return true;
  }
  return false;
}

}  // namespace host
