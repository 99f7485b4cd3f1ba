#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/dialog.h"
#include "host/dialog_template.h"

// Inside host/: an open dialog, what its controls hold, and what the player does to it. Both hosts (GTK and
// headless) report the player's actions through the same calls: each changes the control as the control
// changes itself and queues its notification for the dialog's loop (host/dialog_box.cpp), which alone calls
// the procedure.
namespace host {

class DialogView;

struct ControlState {
  ControlTemplate control;
  std::string text;                // what shows: an edit's text, a button's caption
  std::vector<std::string> items;  // combo and list lines
  int selection = -1;
  bool checked = false;
  bool enabled = true;
  size_t limit = 0;  // edits: bytes the player may type, 0 without a limit
};

struct DialogNotification {
  int id = -1;
  uint32_t code = 0;
};

struct DialogRecord {
  explicit DialogRecord(DialogTemplate from);
  ~DialogRecord();

  // The control with the id (never one of id -1), or null; its position in `controls`, or -1.
  ControlState* Find(int id);
  int IndexOf(int id) const;
  // The program changed the control: the view shows it (sending nothing).
  void Changed(const ControlState& control);
  // The focus goes to the control (a position, -1 none); an edit that loses or takes it notifies.
  void MoveFocus(int index);
  // The position of the first control that can take the focus, or -1.
  int FirstToFocus() const;

  // The player's actions. A disabled control, or one of another kind, ignores them.
  void UserClick(int id);
  void UserSelect(int id, int index);
  void UserDoubleClick(int id, int index);
  void UserType(int id, const std::string& text);
  void UserFocus(int id);
  void UserKey(uint32_t key);  // host::key codes: kReturn and kEscape act, others do nothing
  void UserClose();

  DialogTemplate dialog;
  std::vector<ControlState> controls;
  DialogProcedure procedure = nullptr;
  intptr_t param = 0;
  WindowHandle owner = nullptr;
  int focus = -1;  // position in `controls`; none until the dialog gives it
  bool ended = false;
  intptr_t result = 0;
  std::deque<DialogNotification> pending;
  std::unique_ptr<DialogView> view;

 private:
  void Notify(int id, uint32_t code) { pending.push_back(DialogNotification{id, code}); }
  ControlState* Usable(int id, ControlKind kind);
};

}  // namespace host
