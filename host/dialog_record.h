#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "host/bitmap.h"
#include "host/dialog.h"
#include "host/dialog_template.h"
#include "host/window.h"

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
  bool destroyed = false;  // gone: found by nothing, shown by nothing
  size_t limit = 0;  // edits: bytes the player may type, 0 without a limit
  const Font* font = nullptr;  // null: the dialog's
  // Trackbars and up-down controls.
  int minimum = 0;
  int maximum = 100;
  int page = 20;
  int position = 0;
  std::unique_ptr<Bitmap> pixels;  // pictures: 32 bits, top row first, the control's size
};

// The position inside the control's range, whichever way round the range is given.
int ClampToRange(const ControlState& control, int position);

// What the loop hands the procedure: kCommand with the notification code, or a scroll message with the
// scroll code and the position reached.
struct DialogNotification {
  int id = -1;
  uint32_t code = 0;
  uint32_t message = msg::kCommand;
  int position = 0;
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
  // A trackbar moves by the scroll code (to `position` for the thumb codes); an up-down control steps its
  // buddy by one for kLineUp (up) and kLineDown (down).
  void UserScroll(int id, uint32_t code, int position);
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
  void MoveTrackbar(ControlState& bar, uint32_t code, int position);
  void StepUpDown(size_t index, uint32_t code);
  ControlState* Usable(int id, ControlKind kind);
};

}  // namespace host
