#pragma once

#include <cstdint>
#include <string>

#include "host/module.h"
#include "host/window_handle.h"

// Modal dialogs built from the module's templates (host/dialog_template.h). While one is open its own loop
// runs: the dialog procedure gets the dialog's messages, the program's windows still get theirs (paints,
// activation), but what the player does reaches only the dialog. The procedure is called only from that
// loop, never from inside the window system.
//
// What the player does comes to the procedure as kCommand with the control id in the low word and a
// notification (host::notify) in the high word. Setting a control from the program sends nothing; moving the
// focus does, as focus moves of the player do. Texts are Shift-JIS.
namespace host {

struct DialogRecord;
using DialogHandle = DialogRecord*;

// wparam: the id of the control that has the focus; lparam: the parameter given to DialogBoxParam. A
// nonzero answer gives the focus to that control; 0 keeps the one the procedure set.
namespace msg {
constexpr uint32_t kInitDialog = 0x0110;
}  // namespace msg

// Notifications, by control kind.
namespace notify {
constexpr uint32_t kClicked = 0;          // a button, check box or radio button was pressed
constexpr uint32_t kSelectionChange = 1;  // a combo or list selection changed
constexpr uint32_t kDoubleClick = 2;      // a list line was double-clicked
constexpr uint32_t kSetFocus = 0x0100;    // an edit got the focus
constexpr uint32_t kKillFocus = 0x0200;   // an edit lost it
constexpr uint32_t kChange = 0x0300;      // an edit's text was changed by typing
}  // namespace notify

// Enter presses the default button (the focused push button first), else sends kIdOk; Escape and the close
// box send kIdCancel. Both come as kClicked.
constexpr int kIdOk = 1;
constexpr int kIdCancel = 2;

using DialogProcedure = intptr_t (*)(DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam);

// Runs dialog `id` of the module over the owner (null: none) until its procedure ends it, and answers what
// it passed to EndDialog; -1 when the module has no such dialog.
intptr_t DialogBoxParam(InstanceHandle instance, int id, WindowHandle owner, DialogProcedure procedure,
                        intptr_t param);
// The dialog closes once the procedure returns.
void EndDialog(DialogHandle dialog, intptr_t result);

// The controls, by id; false (or -1, "") for a dialog or control that is not there or of another kind.
bool SetDialogItemText(DialogHandle dialog, int id, const char* text);
std::string GetDialogItemText(DialogHandle dialog, int id);
// Edits: at most this many bytes can be typed (0: no limit), never splitting a double-byte character.
bool SetDialogItemLimit(DialogHandle dialog, int id, int bytes);
// Combo boxes and list boxes: the lines, and the selected line (-1: none).
int AddDialogItemString(DialogHandle dialog, int id, const char* text);  // the new line's index
bool ResetDialogItemStrings(DialogHandle dialog, int id);
int GetDialogItemCount(DialogHandle dialog, int id);
std::string GetDialogItemString(DialogHandle dialog, int id, int index);
bool SetDialogItemSelection(DialogHandle dialog, int id, int index);
int GetDialogItemSelection(DialogHandle dialog, int id);
// Check boxes and radio buttons.
bool CheckDialogButton(DialogHandle dialog, int id, bool checked);
bool IsDialogButtonChecked(DialogHandle dialog, int id);
// Any control.
bool EnableDialogItem(DialogHandle dialog, int id, bool enabled);
bool IsDialogItemEnabled(DialogHandle dialog, int id);
bool SetDialogFocus(DialogHandle dialog, int id);
int GetDialogFocus(DialogHandle dialog);  // the control's id, or -1

}  // namespace host
