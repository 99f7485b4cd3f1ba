#include "host/dialog_record.h"

#include "host/dialog_view.h"
#include "host/encoding.h"
#include "host/key.h"

namespace host {
namespace {

bool TakesFocus(const ControlState& control) { return control.enabled && control.control.kind != ControlKind::Text; }

// The positions of the radio group the control at `index` belongs to.
std::pair<size_t, size_t> RadioGroup(const std::vector<ControlState>& controls, size_t index) {
  size_t first = index;
  while (first > 0 && (controls[first].control.style & control_style::kGroup) == 0 &&
         controls[first - 1].control.kind == ControlKind::Radio)
    --first;
  size_t end = index + 1;
  while (end < controls.size() && controls[end].control.kind == ControlKind::Radio &&
         (controls[end].control.style & control_style::kGroup) == 0)
    ++end;
  return {first, end};
}

}  // namespace

DialogRecord::DialogRecord(DialogTemplate from) : dialog(std::move(from)) {
  for (const ControlTemplate& control : dialog.controls) {
    ControlState state;
    state.control = control;
    state.text = control.caption;
    state.enabled = (control.style & control_style::kDisabled) == 0;
    controls.push_back(state);
  }
}

int DialogRecord::FirstToFocus() const {
  for (size_t i = 0; i < controls.size(); ++i)
    if (TakesFocus(controls[i])) return static_cast<int>(i);
  return -1;
}

DialogRecord::~DialogRecord() = default;

ControlState* DialogRecord::Find(int id) {
  const int index = IndexOf(id);
  return index < 0 ? nullptr : &controls[static_cast<size_t>(index)];
}

int DialogRecord::IndexOf(int id) const {
  if (id == -1) return -1;
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i].control.id == id) return static_cast<int>(i);
  return -1;
}

void DialogRecord::Changed(const ControlState& control) {
  if (view != nullptr) view->ControlChanged(control);
}

void DialogRecord::MoveFocus(int index) {
  if (index == focus) return;
  if (focus >= 0 && controls[static_cast<size_t>(focus)].control.kind == ControlKind::Edit)
    Notify(controls[static_cast<size_t>(focus)].control.id, notify::kKillFocus);
  focus = index;
  if (focus >= 0 && controls[static_cast<size_t>(focus)].control.kind == ControlKind::Edit)
    Notify(controls[static_cast<size_t>(focus)].control.id, notify::kSetFocus);
}

ControlState* DialogRecord::Usable(int id, ControlKind kind) {
  ControlState* control = Find(id);
  return control != nullptr && control->enabled && control->control.kind == kind ? control : nullptr;
}

void DialogRecord::UserClick(int id) {
  ControlState* control = Find(id);
  if (control == nullptr || !control->enabled) return;
  const ControlKind kind = control->control.kind;
  if (kind != ControlKind::Button && kind != ControlKind::Check && kind != ControlKind::Radio) return;
  const size_t index = static_cast<size_t>(IndexOf(id));
  MoveFocus(static_cast<int>(index));
  if (kind == ControlKind::Check) {
    control->checked = !control->checked;
  } else if (kind == ControlKind::Radio) {
    const auto [first, end] = RadioGroup(controls, index);
    for (size_t i = first; i < end; ++i) {
      if (controls[i].checked == (i == index)) continue;
      controls[i].checked = i == index;
      Changed(controls[i]);
    }
  }
  Notify(id, notify::kClicked);
}

void DialogRecord::UserSelect(int id, int index) {
  ControlState* control = Find(id);
  if (control == nullptr || !control->enabled ||
      (control->control.kind != ControlKind::Combo && control->control.kind != ControlKind::List))
    return;
  if (index < -1 || index >= static_cast<int>(control->items.size())) return;
  MoveFocus(IndexOf(id));
  if (control->selection == index) return;
  control->selection = index;
  Notify(id, notify::kSelectionChange);
}

void DialogRecord::UserDoubleClick(int id, int index) {
  if (Usable(id, ControlKind::List) == nullptr || index < 0) return;
  UserSelect(id, index);
  if (Find(id)->selection == index) Notify(id, notify::kDoubleClick);
}

void DialogRecord::UserType(int id, const std::string& text) {
  ControlState* control = Usable(id, ControlKind::Edit);
  if (control == nullptr) return;
  MoveFocus(IndexOf(id));
  const std::string kept = control->limit == 0 ? text : text.substr(0, Cp932FitLength(text, control->limit));
  const bool changed = kept != control->text;
  control->text = kept;
  if (kept != text) Changed(*control);  // the view shows only what fits
  if (changed) Notify(id, notify::kChange);
}

void DialogRecord::UserFocus(int id) {
  const int index = IndexOf(id);
  if (index >= 0 && TakesFocus(controls[static_cast<size_t>(index)])) MoveFocus(index);
}

void DialogRecord::UserKey(uint32_t key) {
  if (key == key::kEscape) {
    Notify(kIdCancel, notify::kClicked);
    return;
  }
  if (key != key::kReturn) return;
  if (focus >= 0 && controls[static_cast<size_t>(focus)].control.kind == ControlKind::Button) {
    UserClick(controls[static_cast<size_t>(focus)].control.id);
    return;
  }
  int target = kIdOk;
  for (const ControlState& control : controls)
    if (control.control.kind == ControlKind::Button && (control.control.style & control_style::kDefault) != 0)
      target = control.control.id;
  const ControlState* button = Find(target);
  if (button != nullptr && !button->enabled) return;
  Notify(target, notify::kClicked);
}

void DialogRecord::UserClose() { Notify(kIdCancel, notify::kClicked); }

}  // namespace host
