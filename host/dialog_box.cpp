/*
 * Runs modal dialogs and carries the program's calls to their controls. DialogBoxParam builds a
 * record from a template, puts it on a stack of open dialogs, calls the procedure with kInitDialog
 * and then loops until EndDialog has marked the record ended. What the player does waits in the
 * record's queue, and the loop hands it to the procedure one notification at a time. The other
 * calls look their handle up among the open dialogs and answer false, -1, null or something empty
 * when no fitting dialog or control is found.
 */
#include <algorithm>
#include <cstdio>

#include "host/dialog.h"
#include "host/dialog_view.h"
#include "host/encoding.h"
#include "host/window.h"

namespace host {
namespace {

// Shared by all dialogs. Null gives them headless views and also turns on the result line on
// stderr.
DialogViewMaker view_maker = nullptr;

// What the player does to the other windows does not reach them while a dialog is modal over them.
bool IsPlayerInput(uint32_t message) {
  switch (message) {
    case msg::kKeyDown:
    case msg::kKeyUp:
    case msg::kChar:
    case msg::kSysKeyDown:
    case msg::kSysKeyUp:
    case msg::kSysChar:
    case msg::kCommand:
    case msg::kClose:
    case msg::kMouseMove:
      return true;
    default:
      return false;
  }
}

// Dialogs open one inside another, each in its own loop; every handle the program holds is one of these.
std::vector<DialogRecord*>& OpenDialogs() {
  // The records live in the DialogBoxParam calls that opened them, the innermost last; the list
  // only points at them.
  static std::vector<DialogRecord*> open;
  return open;
}

// The handle is compared before anything is read through it, so one whose dialog has closed is not
// followed.
DialogRecord* Live(DialogHandle dialog) {
  for (DialogRecord* open : OpenDialogs())
    if (open == dialog) return open;
  return nullptr;
}

ControlState* ControlOf(DialogHandle dialog, int id) {
  DialogRecord* record = Live(dialog);
  return record != nullptr ? record->Find(id) : nullptr;
}

// A control of another kind counts as missing, so callers need no check of their own before using
// fields that only some kinds have.
ControlState* ControlOf(DialogHandle dialog, int id, std::initializer_list<ControlKind> kinds) {
  ControlState* control = ControlOf(dialog, id);
  if (control == nullptr) return nullptr;
  for (const ControlKind kind : kinds)
    if (control->control.kind == kind) return control;
  return nullptr;
}

// Folds only ASCII capitals: "apple" comes before "Banana", though the byte 'B' (0x42) is below
// 'a' (0x61). Bytes compare as unsigned, which puts those from 0x80 up after ASCII whether or not
// char is signed.
bool SortsBefore(const std::string& a, const std::string& b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : static_cast<unsigned char>(c); };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return lower(x) < lower(y); });
}

// Notifications go before window messages, and the player is awaited only when there are neither.
// The ended flag is read before each step, so what is still queued when the procedure ends the
// dialog is dropped.
void Loop(DialogRecord& dialog) {
  while (!dialog.ended) {
    if (!dialog.pending.empty()) {
      // A copy, because pop_front destroys the element before the procedure gets its values.
      const DialogNotification next = dialog.pending.front();
      dialog.pending.pop_front();
      if (next.message == msg::kCommand) {
        // The id fills the low 16 bits and the code the high ones: id 5 with code 3 arrives as
        // 0x00030005.
        dialog.procedure(&dialog, msg::kCommand, (static_cast<uint32_t>(next.id) & 0xFFFF) | next.code << 16, 0);
      } else {
        // Only 16 bits of the position travel here, so -1 arrives as 0xFFFF; GetDialogItemPosition
        // gives the full value. The id takes the last argument, which is 0 for commands.
        const uint32_t position = static_cast<uint16_t>(next.position);
        dialog.procedure(&dialog, next.message, (next.code & 0xFFFF) | position << 16, next.id);
      }
      continue;
    }
    Message message;
    if (PeekMessage(&message)) {
      // Dispatching may end this dialog or queue a notification, so the loop starts over after
      // each message.
      if (!IsPlayerInput(message.message)) DispatchMessage(message);
      continue;
    }
    dialog.view->AwaitPlayer();
  }
}

}  // namespace

void SetDialogViewMaker(DialogViewMaker maker) { view_maker = maker; }

// Returns -1 without opening anything when there is no procedure or the template does not load;
// otherwise what EndDialog was given, which the procedure may also choose to be -1.
intptr_t DialogBoxParam(InstanceHandle instance, int id, WindowHandle owner, DialogProcedure procedure,
                        intptr_t param) {
  DialogTemplate dialog_template;
  if (procedure == nullptr || !LoadDialogTemplate(instance, id, &dialog_template)) return -1;
  DialogRecord dialog(std::move(dialog_template));
  dialog.procedure = procedure;
  dialog.param = param;
  dialog.owner = IsWindow(owner) ? owner : nullptr;
  // The view is made once the procedure, parameter and owner are set, but before the handle is on
  // the list: calls made with it by now would find no dialog.
  dialog.view = view_maker != nullptr ? view_maker(dialog) : MakeHeadlessDialogView(dialog);
  // Open while this runs, also when the procedure throws: the dialog then closes on the way out.
  struct Opened {
    explicit Opened(DialogRecord& record) : view(record.view) { OpenDialogs().push_back(&record); }
    ~Opened() {
      // The view goes while the record is still whole and listed. The last entry is this record,
      // since a dialog opened from inside this one has left the list before control returns here.
      view.reset();
      OpenDialogs().pop_back();
    }
    std::unique_ptr<DialogView>& view;
  } opened(dialog);

  const int first = dialog.FirstToFocus();
  // The low 16 bits of this id go to the procedure, so it sees 0xFFFF when nothing can take the
  // focus.
  const int first_id = first >= 0 ? dialog.controls[static_cast<size_t>(first)].control.id : -1;
  // A procedure that places the focus itself returns 0, or this would move it again. If the
  // control is an edit, its kSetFocus waits in the queue until the loop runs.
  if (procedure(&dialog, msg::kInitDialog, static_cast<uint32_t>(first_id) & 0xFFFF, param) != 0 && first >= 0) {
    dialog.MoveFocus(first);
    dialog.view->FocusChanged();
  }
  // A procedure that ends the dialog during kInitDialog gets neither a shown window nor a loop.
  if (!dialog.ended) {
    dialog.view->Show();
    Loop(dialog);
  }
  if (view_maker == nullptr) {
    std::fprintf(stderr, "dialog %d \"%s\" -> %ld\n", id, Cp932ToUtf8(dialog.dialog.caption).c_str(),
                 static_cast<long>(dialog.result));
    std::fflush(stderr);
  }
  return dialog.result;
}

// Only marks the record. The dialog stays open, and its handle valid, until the procedure returns
// to the loop; an outer dialog ended from an inner one waits until the inner one has closed too.
void EndDialog(DialogHandle dialog, intptr_t result) {
  DialogRecord* record = Live(dialog);
  if (record == nullptr) return;
  record->ended = true;
  record->result = result;
}

bool SetDialogCaption(DialogHandle dialog, const char* text) {
  DialogRecord* record = Live(dialog);
  if (record == nullptr || text == nullptr) return false;
  record->dialog.caption = text;
  record->view->CaptionChanged();
  return true;
}

intptr_t GetDialogParam(DialogHandle dialog) {
  const DialogRecord* record = Live(dialog);
  return record != nullptr ? record->param : 0;
}

// The limit and the digits-only rule bind typing, not this call. It queues no kChange either, so a
// procedure may set text while handling one without calling itself up again.
bool SetDialogItemText(DialogHandle dialog, int id, const char* text) {
  ControlState* control = ControlOf(dialog, id);
  if (control == nullptr || text == nullptr) return false;
  control->text = text;
  Live(dialog)->Changed(*control);
  return true;
}

std::string GetDialogItemText(DialogHandle dialog, int id) {
  const ControlState* control = ControlOf(dialog, id);
  return control != nullptr ? control->text : std::string();
}

// Text already there is not cut; the limit counts from the next typing. Zero lifts it.
bool SetDialogItemLimit(DialogHandle dialog, int id, int bytes) {
  ControlState* control = ControlOf(dialog, id, {ControlKind::Edit});
  if (control == nullptr || bytes < 0) return false;
  control->limit = static_cast<size_t>(bytes);
  return true;
}

int AddDialogItemString(DialogHandle dialog, int id, const char* text) {
  ControlState* control = ControlOf(dialog, id, {ControlKind::Combo, ControlKind::List});
  if (control == nullptr || text == nullptr) return -1;
  std::vector<std::string>& items = control->items;
  auto at = items.end();
  // Equal strings keep the order they were added in, as upper_bound goes past them. The search
  // needs items already in order, which holds while they are all added here.
  if ((control->control.style & control_style::kSorted) != 0)
    at = std::upper_bound(items.begin(), items.end(), std::string(text), SortsBefore);
  // Taken before the insert, which invalidates the iterator.
  const int index = static_cast<int>(at - items.begin());
  items.insert(at, text);
  // Keeps the same line selected: with "a" and "c" and the selection at 1, adding a sorted "b" at
  // 1 moves the selection to 2, still "c". No selection (-1) is below any index and stays.
  if (control->selection >= index) ++control->selection;
  Live(dialog)->Changed(*control);
  return index;
}

bool ResetDialogItemStrings(DialogHandle dialog, int id) {
  ControlState* control = ControlOf(dialog, id, {ControlKind::Combo, ControlKind::List});
  if (control == nullptr) return false;
  control->items.clear();
  control->selection = -1;
  Live(dialog)->Changed(*control);
  return true;
}

int GetDialogItemCount(DialogHandle dialog, int id) {
  const ControlState* control = ControlOf(dialog, id, {ControlKind::Combo, ControlKind::List});
  return control != nullptr ? static_cast<int>(control->items.size()) : -1;
}

// An empty string may also be a blank line; GetDialogItemCount tells whether the index exists.
std::string GetDialogItemString(DialogHandle dialog, int id, int index) {
  const ControlState* control = ControlOf(dialog, id, {ControlKind::Combo, ControlKind::List});
  if (control == nullptr || index < 0 || static_cast<size_t>(index) >= control->items.size()) return std::string();
  return control->items[static_cast<size_t>(index)];
}

// An index of -1 clears the selection. Unlike UserSelect, this queues no notification.
bool SetDialogItemSelection(DialogHandle dialog, int id, int index) {
  ControlState* control = ControlOf(dialog, id, {ControlKind::Combo, ControlKind::List});
  if (control == nullptr || index < -1 || index >= static_cast<int>(control->items.size())) return false;
  control->selection = index;
  Live(dialog)->Changed(*control);
  return true;
}

int GetDialogItemSelection(DialogHandle dialog, int id) {
  const ControlState* control = ControlOf(dialog, id, {ControlKind::Combo, ControlKind::List});
  return control != nullptr ? control->selection : -1;
}

// Sets this one mark alone. The other radio buttons of a group keep theirs, where a click would
// clear them.
bool CheckDialogButton(DialogHandle dialog, int id, bool checked) {
  ControlState* control = ControlOf(dialog, id, {ControlKind::Check, ControlKind::Radio});
  if (control == nullptr) return false;
  control->checked = checked;
  Live(dialog)->Changed(*control);
  return true;
}

bool IsDialogButtonChecked(DialogHandle dialog, int id) {
  const ControlState* control = ControlOf(dialog, id, {ControlKind::Check, ControlKind::Radio});
  return control != nullptr && control->checked;
}

bool SetDialogItemRange(DialogHandle dialog, int id, int minimum, int maximum) {
  ControlState* control = ControlOf(dialog, id, {ControlKind::Trackbar, ControlKind::UpDown});
  if (control == nullptr) return false;
  control->minimum = minimum;
  control->maximum = maximum;
  // The old position may lie outside the new range: 80 becomes 50 when the range is now 0 to 50.
  control->position = ClampToRange(*control, control->position);
  Live(dialog)->Changed(*control);
  return true;
}

bool SetDialogItemPageSize(DialogHandle dialog, int id, int page) {
  ControlState* control = ControlOf(dialog, id, {ControlKind::Trackbar});
  if (control == nullptr || page < 0) return false;
  control->page = page;
  return true;
}

bool SetDialogItemPosition(DialogHandle dialog, int id, int position) {
  ControlState* control = ControlOf(dialog, id, {ControlKind::Trackbar, ControlKind::UpDown});
  if (control == nullptr) return false;
  control->position = ClampToRange(*control, position);
  DialogRecord* record = Live(dialog);
  record->Changed(*control);
  // An up-down control shows its position in its buddy.
  const int index = record->IndexOf(id);
  // The buddy is the control just before this one in the template, so an up-down control that
  // comes first has none.
  if (control->control.kind == ControlKind::UpDown && index > 0 && !record->controls[static_cast<size_t>(index - 1)].destroyed) {
    ControlState& buddy = record->controls[static_cast<size_t>(index - 1)];
    buddy.text = std::to_string(control->position);
    record->Changed(buddy);
  }
  return true;
}

int GetDialogItemPosition(DialogHandle dialog, int id) {
  const ControlState* control = ControlOf(dialog, id, {ControlKind::Trackbar, ControlKind::UpDown});
  return control != nullptr ? control->position : -1;
}

PixelView GetDialogItemPixels(DialogHandle dialog, int id) {
  const ControlState* control = ControlOf(dialog, id, {ControlKind::Picture});
  return control != nullptr && control->pixels != nullptr ? control->pixels->View() : PixelView{};
}

// Changes no state; it has the view take the control up again after a change that no call here
// reported, such as new pixels in a picture.
bool InvalidateDialogItem(DialogHandle dialog, int id) {
  ControlState* control = ControlOf(dialog, id);
  if (control == nullptr) return false;
  Live(dialog)->Changed(*control);
  return true;
}

bool SetDialogItemFont(DialogHandle dialog, int id, const Font* font) {
  ControlState* control = ControlOf(dialog, id);
  if (control == nullptr) return false;
  // Only the pointer is kept, so the font must outlive its use by the dialog.
  control->font = font;
  Live(dialog)->Changed(*control);
  return true;
}

const Font* GetDialogItemFont(DialogHandle dialog, int id) {
  const ControlState* control = ControlOf(dialog, id);
  return control != nullptr ? control->font : nullptr;
}

bool EnableDialogItem(DialogHandle dialog, int id, bool enabled) {
  ControlState* control = ControlOf(dialog, id);
  if (control == nullptr) return false;
  control->enabled = enabled;
  Live(dialog)->Changed(*control);
  return true;
}

bool IsDialogItemEnabled(DialogHandle dialog, int id) {
  const ControlState* control = ControlOf(dialog, id);
  return control != nullptr && control->enabled;
}

bool SetDialogFocus(DialogHandle dialog, int id) {
  DialogRecord* record = Live(dialog);
  const int index = record != nullptr ? record->IndexOf(id) : -1;
  if (index < 0) return false;
  // The record moves first, so the view finds the new focus when it is told.
  record->MoveFocus(index);
  record->view->FocusChanged();
  return true;
}

bool DestroyDialogItem(DialogHandle dialog, int id) {
  DialogRecord* record = Live(dialog);
  const int index = record != nullptr ? record->IndexOf(id) : -1;
  if (index < 0) return false;
  // Done before the control is marked gone, so that an edit still queues its kKillFocus.
  if (record->focus == index) record->MoveFocus(-1);
  ControlState& control = record->controls[static_cast<size_t>(index)];
  // The entry stays in the vector: erasing it would shift the positions that the focus, radio
  // groups and buddies depend on.
  control.destroyed = true;
  record->Changed(control);
  return true;
}

int GetDialogFocus(DialogHandle dialog) {
  const DialogRecord* record = Live(dialog);
  if (record == nullptr || record->focus < 0) return -1;
  return record->controls[static_cast<size_t>(record->focus)].control.id;
}

}  // namespace host
