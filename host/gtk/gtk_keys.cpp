/*
 * Turns a GDK key event into the program's own key report. KeyReportOf fills in the key code
 * through CodeOf, the scan code from the hardware key number, the direction and the modifiers
 * held; a press may also carry the character it types. The two codes are independent, so a key
 * CodeOf has no entry for still reports its scan code and character.
 */
#include "host/gtk/gtk_keys.h"

#include "host/key.h"
#include "host/scan_code.h"
#include "host/window.h"

namespace host {
namespace gtk {
namespace {

// Both cases of a letter give the capital's code: GDK_KEY_c and GDK_KEY_C both become 'C'. The
// range tests rely on GDK numbering each group in one unbroken run.
uint32_t CodeOf(guint keyval) {
  if (keyval >= GDK_KEY_a && keyval <= GDK_KEY_z) return 'A' + (keyval - GDK_KEY_a);
  if (keyval >= GDK_KEY_A && keyval <= GDK_KEY_Z) return 'A' + (keyval - GDK_KEY_A);
  if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return '0' + (keyval - GDK_KEY_0);
  if (keyval >= GDK_KEY_KP_0 && keyval <= GDK_KEY_KP_9) return key::kNumpad0 + (keyval - GDK_KEY_KP_0);
  if (keyval >= GDK_KEY_F1 && keyval <= GDK_KEY_F24) return key::kF1 + (keyval - GDK_KEY_F1);
  switch (keyval) {
    case GDK_KEY_BackSpace: return key::kBack;
    case GDK_KEY_Tab:
    case GDK_KEY_ISO_Left_Tab: return key::kTab;
    case GDK_KEY_Return:
    case GDK_KEY_KP_Enter: return key::kReturn;
    case GDK_KEY_Shift_L:
    case GDK_KEY_Shift_R: return key::kShift;
    case GDK_KEY_Control_L:
    case GDK_KEY_Control_R: return key::kControl;
    case GDK_KEY_Alt_L:
    case GDK_KEY_Alt_R:
    case GDK_KEY_Meta_L:
    case GDK_KEY_Meta_R: return key::kAlt;
    case GDK_KEY_Pause: return key::kPause;
    case GDK_KEY_Escape: return key::kEscape;
    case GDK_KEY_space: return key::kSpace;
    // The keypad sends these KP_ navigation keyvals while Num Lock is off, and the KP_0 to KP_9
    // digits handled above while it is on.
    case GDK_KEY_Page_Up:
    case GDK_KEY_KP_Page_Up: return key::kPageUp;
    case GDK_KEY_Page_Down:
    case GDK_KEY_KP_Page_Down: return key::kPageDown;
    case GDK_KEY_End:
    case GDK_KEY_KP_End: return key::kEnd;
    case GDK_KEY_Home:
    case GDK_KEY_KP_Home: return key::kHome;
    case GDK_KEY_Left:
    case GDK_KEY_KP_Left: return key::kLeft;
    case GDK_KEY_Up:
    case GDK_KEY_KP_Up: return key::kUp;
    case GDK_KEY_Right:
    case GDK_KEY_KP_Right: return key::kRight;
    case GDK_KEY_Down:
    case GDK_KEY_KP_Down: return key::kDown;
    case GDK_KEY_Insert:
    case GDK_KEY_KP_Insert: return key::kInsert;
    case GDK_KEY_Delete:
    case GDK_KEY_KP_Delete: return key::kDelete;
    default: return 0;
  }
}

}  // namespace

KeyReport KeyReportOf(const GdkEventKey& event) {
  KeyReport key;
  key.code = CodeOf(event.keyval);
  // X numbers the keys as Linux does, 8 higher.
  key.scan_code = event.hardware_keycode > 8 ? ScanCodeOfEvdev(event.hardware_keycode - 8u) : 0;
  key.down = event.type == GDK_KEY_PRESS;
  // Under X the state is the one just before the event, so pressing Shift alone reports no shift
  // modifier, while its release does.
  if ((event.state & GDK_SHIFT_MASK) != 0) key.modifiers |= modifier::kShift;
  if ((event.state & GDK_CONTROL_MASK) != 0) key.modifiers |= modifier::kControl;
  if ((event.state & GDK_MOD1_MASK) != 0) key.modifiers |= modifier::kAlt;
  if (!key.down) return key;
  if ((key.modifiers & modifier::kControl) != 0) {
    // Control with a letter types its control character.
    if (key.code >= 'A' && key.code <= 'Z') key.character = static_cast<char32_t>(key.code - 'A' + 1);
    return key;
  }
  key.character = static_cast<char32_t>(gdk_keyval_to_unicode(event.keyval));
  return key;
}

}  // namespace gtk
}  // namespace host
