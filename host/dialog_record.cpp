/*
 * Keeps the state of an open dialog's controls and applies the player's actions to it. The User
 * calls check that the control can be used, change its state and append notifications to the
 * pending queue; they never call the procedure, so a control is already up to date when the
 * procedure hears of it. Controls are named by id from outside but held by position, and
 * neighbours matter: adjacent radio buttons form groups, and an up-down control works on the
 * control before it.
 */
#include "host/dialog_record.h"

#include <algorithm>
#include <cstdint>

#include "host/dialog_view.h"
#include "host/encoding.h"
#include "host/key.h"

namespace host {
namespace {

// FirstToFocus and UserFocus go by this; MoveFocus does not check it.
bool TakesFocus(const ControlState& control) {
  const ControlKind kind = control.control.kind;
  return control.enabled && !control.destroyed && kind != ControlKind::Text && kind != ControlKind::Picture &&
         kind != ControlKind::UpDown;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// What the player may type into an edit: only digits into a number edit (a Shift-JIS trail byte is never
// one, so a double-byte character goes whole).
std::string Typable(const ControlState& edit, const std::string& text) {
  if ((edit.control.style & control_style::kNumber) == 0) return text;
  std::string digits;
  for (const char c : text)
    if (IsDigit(c)) digits += c;
  return digits;
}

// The decimal number a buddy's text holds (an optional sign, then digits only), or false.
bool ReadNumber(const std::string& text, int* value) {
  // An empty string reads as a null character here and then fails the length test, as does a lone
  // sign. On failure the value is left alone, which StepUpDown relies on.
  size_t i = text[0] == '-' || text[0] == '+' ? 1 : 0;
  if (i >= text.size()) return false;
  int64_t number = 0;
  for (; i < text.size(); ++i) {
    if (!IsDigit(text[i])) return false;
    // Capped at each digit so that a long row cannot overflow. The cap lies above the int range,
    // so "99999999999" ends as 2147483647.
    number = std::min<int64_t>(number * 10 + (text[i] - '0'), int64_t{1} << 32);
  }
  if (text[0] == '-') number = -number;
  *value = static_cast<int>(std::clamp<int64_t>(number, INT32_MIN, INT32_MAX));
  return true;
}

// The positions of the radio group the control at `index` belongs to.
std::pair<size_t, size_t> RadioGroup(const std::vector<ControlState>& controls, size_t index) {
  // A group starts at a radio button with the group flag, or at the first of a run, and ends
  // before the next flag or other kind. With radio buttons at 2 to 5 and flags on 2 and 4, index 5
  // gives {4, 6}, the end not included.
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

int ClampToRange(const ControlState& control, int position) {
  // std::clamp needs its bounds in order, and a range may run from 100 down to 0.
  return std::clamp(position, std::min(control.minimum, control.maximum), std::max(control.minimum, control.maximum));
}

DialogRecord::DialogRecord(DialogTemplate from) : dialog(std::move(from)) {
  // Reads the member, as the parameter has been moved from.
  for (const ControlTemplate& control : dialog.controls) {
    ControlState state;
    state.control = control;
    state.text = control.caption;
    state.enabled = (control.style & control_style::kDisabled) == 0;
    // The negated height is what puts the top row first.
    if (control.kind == ControlKind::Picture)
      state.pixels = Bitmap::Create(control.rect.right - control.rect.left, -(control.rect.bottom - control.rect.top), 32);
    controls.push_back(std::move(state));
  }
}

int DialogRecord::FirstToFocus() const {
  for (size_t i = 0; i < controls.size(); ++i)
    if (TakesFocus(controls[i])) return static_cast<int>(i);
  return -1;
}

// Defined here because the header only declares DialogView, and destroying the view needs the
// whole type.
DialogRecord::~DialogRecord() = default;

ControlState* DialogRecord::Find(int id) {
  const int index = IndexOf(id);
  return index < 0 ? nullptr : &controls[static_cast<size_t>(index)];
}

int DialogRecord::IndexOf(int id) const {
  // Several controls may share -1, so it names none of them. For other repeated ids the first one
  // not destroyed is found.
  if (id == -1) return -1;
  for (size_t i = 0; i < controls.size(); ++i)
    if (controls[i].control.id == id && !controls[i].destroyed) return static_cast<int>(i);
  return -1;
}

void DialogRecord::Changed(const ControlState& control) {
  // There is no view until the record has been built.
  if (view != nullptr) view->ControlChanged(control);
}

void DialogRecord::MoveFocus(int index) {
  // Moving to where the focus already is must not notify. Otherwise the edit that loses it is
  // queued before the one that gains it. The view is not told here; callers do that where it is
  // needed.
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
  // Comes before the click is queued, so the procedure hears that an edit lost the focus before it
  // hears of the click.
  MoveFocus(static_cast<int>(index));
  if (kind == ControlKind::Check) {
    control->checked = !control->checked;
  } else if (kind == ControlKind::Radio) {
    const auto [first, end] = RadioGroup(controls, index);
    for (size_t i = first; i < end; ++i) {
      // Skips those already right, so the view hears only of marks that flip. Clicking the marked
      // button again changes nothing but still sends kClicked.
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
  // The focus has moved by now, but choosing the same line again sends no notification.
  if (control->selection == index) return;
  control->selection = index;
  Notify(id, notify::kSelectionChange);
}

void DialogRecord::UserDoubleClick(int id, int index) {
  if (Usable(id, ControlKind::List) == nullptr || index < 0) return;
  UserSelect(id, index);
  // UserSelect silently refuses an index past the end, and this check then holds back the double
  // click. Otherwise kSelectionChange, if the line is new, comes first.
  if (Find(id)->selection == index) Notify(id, notify::kDoubleClick);
}

// The text is the edit's whole new content, not just what was added.
void DialogRecord::UserType(int id, const std::string& text) {
  ControlState* control = Usable(id, ControlKind::Edit);
  if (control == nullptr) return;
  MoveFocus(IndexOf(id));
  const std::string typable = Typable(*control, text);
  // A plain cut at the limit could split a double-byte character, so Cp932FitLength picks the
  // length.
  const std::string kept = control->limit == 0 ? typable : typable.substr(0, Cp932FitLength(typable, control->limit));
  const bool changed = kept != control->text;
  control->text = kept;
  // In a number edit holding "12", typing "12x" keeps "12": the view must be put right, but the
  // text has not changed and no kChange goes out.
  if (kept != text) Changed(*control);  // the view shows only what fits
  if (changed) Notify(id, notify::kChange);
}

void DialogRecord::UserScroll(int id, uint32_t code, int position) {
  ControlState* control = Find(id);
  if (control == nullptr || !control->enabled) return;
  if (control->control.kind == ControlKind::Trackbar) {
    MoveFocus(IndexOf(id));
    MoveTrackbar(*control, code, position);
  } else if (control->control.kind == ControlKind::UpDown) {
    StepUpDown(static_cast<size_t>(IndexOf(id)), code);
  }
}

void DialogRecord::MoveTrackbar(ControlState& bar, uint32_t code, int position) {
  const int low = std::min(bar.minimum, bar.maximum);
  const int high = std::max(bar.minimum, bar.maximum);
  int reached = bar.position;
  switch (code) {
    case scroll::kLineUp: reached -= 1; break;
    case scroll::kLineDown: reached += 1; break;
    case scroll::kPageUp: reached -= bar.page; break;
    case scroll::kPageDown: reached += bar.page; break;
    case scroll::kThumbPosition:
    case scroll::kThumbTrack: reached = position; break;
    case scroll::kTop: reached = low; break;
    case scroll::kBottom: reached = high; break;
    default: return;
  }
  // From 90 with a page of 20 and a range of 0 to 100, kPageDown reaches 110 and stops at 100. The
  // notification carries the 100, and is sent even when the bar could not move.
  bar.position = ClampToRange(bar, reached);
  Changed(bar);
  const uint32_t message = (bar.control.style & control_style::kVertical) != 0 ? msg::kVScroll : msg::kHScroll;
  pending.push_back(DialogNotification{bar.control.id, code, message, bar.position});
}

void DialogRecord::StepUpDown(size_t index, uint32_t code) {
  if (code != scroll::kLineUp && code != scroll::kLineDown) return;
  ControlState& updown = controls[index];
  ControlState* buddy = index > 0 && !controls[index - 1].destroyed ? &controls[index - 1] : nullptr;
  int number = updown.position;
  // Counts from what the buddy shows, so a number typed there is honoured; if it cannot be read,
  // the control's own position stands.
  if (buddy != nullptr) ReadNumber(buddy->text, &number);
  // Up goes towards the maximum, whichever end of the range it is.
  const int towards_maximum = updown.maximum >= updown.minimum ? 1 : -1;
  // With a buddy at "7", one step up gives 8 in a range of 0 to 10, but 6 in a range of 10 to 0.
  updown.position = ClampToRange(updown, number + (code == scroll::kLineUp ? towards_maximum : -towards_maximum));
  Changed(updown);
  if (buddy != nullptr) {
    const std::string shown = std::to_string(updown.position);
    if (shown != buddy->text) {
      buddy->text = shown;
      Changed(*buddy);
      // Queued ahead of the scroll notification below, which says kThumbPosition for either
      // direction.
      if (buddy->control.kind == ControlKind::Edit) Notify(buddy->control.id, notify::kChange);
    }
  }
  pending.push_back(DialogNotification{updown.control.id, scroll::kThumbPosition, msg::kVScroll, updown.position});
}

void DialogRecord::UserFocus(int id) {
  const int index = IndexOf(id);
  if (index >= 0 && TakesFocus(controls[static_cast<size_t>(index)])) MoveFocus(index);
}

void DialogRecord::UserKey(uint32_t key) {
  if (key == key::kEscape) {
    // Sent whether or not the dialog has a cancel button.
    Notify(kIdCancel, notify::kClicked);
    return;
  }
  if (key != key::kReturn) return;
  if (focus >= 0 && controls[static_cast<size_t>(focus)].control.kind == ControlKind::Button) {
    UserClick(controls[static_cast<size_t>(focus)].control.id);
    return;
  }
  // Return means OK unless a button has the default flag; if several do, the last one wins.
  int target = kIdOk;
  for (const ControlState& control : controls)
    if (control.control.kind == ControlKind::Button && (control.control.style & control_style::kDefault) != 0)
      target = control.control.id;
  const ControlState* button = Find(target);
  // A disabled button blocks the key, but a missing one does not: the command is sent all the
  // same.
  if (button != nullptr && !button->enabled) return;
  Notify(target, notify::kClicked);
}

// Closes nothing by itself; the dialog stays until its procedure calls EndDialog.
void DialogRecord::UserClose() { Notify(kIdCancel, notify::kClicked); }

}  // namespace host
