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
// notification (host::notify) in the high word; what they do to a trackbar or an up-down control comes as
// kHScroll or kVScroll. Setting a control from the program sends nothing; moving the focus does, as focus
// moves of the player do. Texts are Shift-JIS.
namespace host {

class Font;
struct DialogRecord;
struct PixelView;
using DialogHandle = DialogRecord*;

// wparam: the id of the control that has the focus; lparam: the parameter given to DialogBoxParam. A
// nonzero answer gives the focus to that control; 0 keeps the one the procedure set.
namespace msg {
constexpr uint32_t kInitDialog = 0x0110;
// The player moved a horizontal (kHScroll) or vertical (kVScroll) trackbar, or stepped an up-down control
// (kVScroll): wparam low word a scroll code (host::scroll), high word the position it reached; lparam the
// control's id. A trackbar has moved itself before it tells.
constexpr uint32_t kHScroll = 0x0114;
constexpr uint32_t kVScroll = 0x0115;
}  // namespace msg

// How a trackbar moved: a line (an arrow key), a page (Page Up or Down, a click beside the thumb), to an end
// (Home, End), or to where the thumb is dragged (tracking while it is held, the position where it is
// dropped). "Up" and "top" lower the position: towards the left, or the top of an upright bar. An up-down
// control reports only kThumbPosition.
namespace scroll {
constexpr uint32_t kLineUp = 0;
constexpr uint32_t kLineDown = 1;
constexpr uint32_t kPageUp = 2;
constexpr uint32_t kPageDown = 3;
constexpr uint32_t kThumbPosition = 4;
constexpr uint32_t kThumbTrack = 5;
constexpr uint32_t kTop = 6;
constexpr uint32_t kBottom = 7;
}  // namespace scroll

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

// The dialog's caption; false for no dialog.
bool SetDialogCaption(DialogHandle dialog, const char* text);
// The parameter it was opened with (DialogBoxParam's); 0 for no dialog.
intptr_t GetDialogParam(DialogHandle dialog);

// The controls, by id; false (or -1, "") for a dialog or control that is not there or of another kind.
bool SetDialogItemText(DialogHandle dialog, int id, const char* text);
std::string GetDialogItemText(DialogHandle dialog, int id);
// Edits: at most this many bytes can be typed (0: no limit), never splitting a double-byte character.
bool SetDialogItemLimit(DialogHandle dialog, int id, int bytes);
// Combo boxes and list boxes: the lines, and the selected line (-1: none). A sorted list puts a new line
// after the last one that does not sort after it (bytes compared without regard to ASCII case).
int AddDialogItemString(DialogHandle dialog, int id, const char* text);  // the new line's index
bool ResetDialogItemStrings(DialogHandle dialog, int id);
int GetDialogItemCount(DialogHandle dialog, int id);
std::string GetDialogItemString(DialogHandle dialog, int id, int index);
bool SetDialogItemSelection(DialogHandle dialog, int id, int index);
int GetDialogItemSelection(DialogHandle dialog, int id);
// Check boxes and radio buttons.
bool CheckDialogButton(DialogHandle dialog, int id, bool checked);
bool IsDialogButtonChecked(DialogHandle dialog, int id);
// Trackbars and up-down controls: the range of positions (from 0 to 100 at first) and the position, which
// stays inside it; what one page step moves a trackbar (20 at first). An up-down control steps its buddy's
// number: up one from the number the buddy reads as (its position when the text is no number), within the
// range, and the buddy shows the result.
bool SetDialogItemRange(DialogHandle dialog, int id, int minimum, int maximum);
bool SetDialogItemPageSize(DialogHandle dialog, int id, int page);
bool SetDialogItemPosition(DialogHandle dialog, int id, int position);
int GetDialogItemPosition(DialogHandle dialog, int id);  // -1 for no such control
// Pictures: the control's own pixels, 32 bits a pixel (blue, green, red, 0), the control's size, black at
// first; the program draws into them (an empty view for another kind), then invalidates the control, which
// shows them from then on.
PixelView GetDialogItemPixels(DialogHandle dialog, int id);
bool InvalidateDialogItem(DialogHandle dialog, int id);
// The font a control's text shows in; null gives it the dialog's own again. The caller keeps the font alive
// while the dialog is open.
bool SetDialogItemFont(DialogHandle dialog, int id, const Font* font);
const Font* GetDialogItemFont(DialogHandle dialog, int id);
// Any control.
bool EnableDialogItem(DialogHandle dialog, int id, bool enabled);
bool IsDialogItemEnabled(DialogHandle dialog, int id);
bool SetDialogFocus(DialogHandle dialog, int id);
int GetDialogFocus(DialogHandle dialog);  // the control's id, or -1
// The control goes for good: nothing shows it or finds it by its id, and it takes no focus.
bool DestroyDialogItem(DialogHandle dialog, int id);

}  // namespace host
