/*
 * Turns a parsed "dialog" resource into a DialogTemplate with its caption, size and controls, kept
 * in the order they are written. LoadDialogTemplate checks the heading and passes each statement
 * of the block to Control, which reads the kind, id, caption, place and flags. The first error
 * ends the load and goes to the debug output with its line. Captions turn from UTF-8 into code
 * page 932 on the way.
 */
#include "host/dialog_template.h"

#include <algorithm>
#include <iterator>

#include "host/encoding.h"
#include "host/trace.h"

namespace host {
namespace {

bool KindOf(const std::string& word, ControlKind* kind) {
  struct Named {
    const char* name;
    ControlKind kind;
  } static const kKinds[] = {
      {"text", ControlKind::Text},   {"button", ControlKind::Button}, {"check", ControlKind::Check},
      {"radio", ControlKind::Radio}, {"edit", ControlKind::Edit},     {"combo", ControlKind::Combo},
      {"list", ControlKind::List},   {"trackbar", ControlKind::Trackbar}, {"updown", ControlKind::UpDown},
      {"picture", ControlKind::Picture},
  };
  for (const Named& named : kKinds) {
    if (word == named.name) {
      *kind = named.kind;
      return true;
    }
  }
  return false;
}

// A size or a place: a decimal number below 10000.
bool Number(const std::string& word, int* value) {
  const int number = ParseResourceNumber(word);
  // On refusal the value keeps what it had.
  if (number < 0 || number >= 10000) return false;
  *value = number;
  return true;
}

// A false return must come with a message, since the caller knows a failure only by the error
// text. The word count is tested first because the later tests index into the words.
bool Control(const ResourceStatement& statement, ControlTemplate* control, std::string& error) {
  const std::vector<std::string>& w = statement.words;
  if (w.size() < 7 || !statement.block.empty() || !KindOf(w[0], &control->kind) || !statement.quoted[2]) {
    error = "expected <kind> <id> \"caption\" <x> <y> <width> <height>";
    return false;
  }
  if (w[1] == "-1") {
    control->id = -1;
  } else {
    control->id = ParseResourceNumber(w[1]);
    // Notifications carry the id in 16 bits, so a larger one would not reach the procedure whole.
    if (control->id < 0 || control->id > 0xFFFF) {
      error = "bad control id \"" + w[1] + "\"";
      return false;
    }
  }
  control->caption = Utf8ToCp932(w[2]);
  int x = 0, y = 0, width = 0, height = 0;
  if (!Number(w[3], &x) || !Number(w[4], &y) || !Number(w[5], &width) || !Number(w[6], &height)) {
    error = "bad place or size";
    return false;
  }
  // Stored as edges: x 10 and width 50 give a right edge of 60.
  control->rect = Rect{x, y, x + width, y + height};
  static const struct {
    const char* name;
    uint32_t style;
  } kFlags[] = {
      {"default", control_style::kDefault},   {"group", control_style::kGroup},   {"disabled", control_style::kDisabled},
      {"vertical", control_style::kVertical}, {"sorted", control_style::kSorted}, {"number", control_style::kNumber},
  };
  for (size_t i = 7; i < w.size(); ++i) {
    const auto flag = std::find_if(std::begin(kFlags), std::end(kFlags), [&](const auto& f) { return w[i] == f.name; });
    if (flag == std::end(kFlags)) {
      error = "unknown control flag \"" + w[i] + "\"";
      return false;
    }
    // Flags add up, so their order does not matter, and they are accepted on controls of any kind.
    control->style |= flag->style;
  }
  return true;
}

}  // namespace

bool LoadDialogTemplate(InstanceHandle instance, int id, DialogTemplate* out) {
  if (instance == nullptr || out == nullptr) return false;
  const ResourceStatement* resource = instance->FindResource("dialog", id);
  // A missing resource fails without a message; only a malformed one is reported.
  if (resource == nullptr) return false;
  // Filled apart from the caller's template, which therefore stays untouched when the load fails.
  DialogTemplate dialog;
  dialog.id = id;
  std::string error;
  int line = resource->line;
  const std::vector<std::string>& w = resource->words;
  if (w.size() != 5 || !resource->quoted[2] || !Number(w[3], &dialog.width) || !Number(w[4], &dialog.height)) {
    error = "expected \"dialog <id> \\\"caption\\\" <width> <height> {\"";
  } else {
    dialog.caption = Utf8ToCp932(w[2]);
    for (const ResourceStatement& statement : resource->block) {
      // Moves along with the statements, so that a message names the line of the one that failed.
      line = statement.line;
      ControlTemplate control;
      if (!Control(statement, &control, error)) break;
      dialog.controls.push_back(control);
    }
  }
  if (!error.empty()) {
    WriteDebugOutput(("dialog " + std::to_string(id) + ", line " + std::to_string(line) + ": " + error + "\n").c_str());
    return false;
  }
  *out = std::move(dialog);
  return true;
}

}  // namespace host
