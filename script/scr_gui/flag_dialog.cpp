#include <string>

#include "game/main_window_globals.h"
#include "platform/instance_handle.h"
#include "script/scr_gui/dialog_procedures.h"
#include "script/scr_gui/dialog_text.h"
#include "script/scr_gui/settings_dialogs.h"

namespace {

constexpr int kFlagDialog = 112;
constexpr int kNumberUpDown = 1026;
constexpr int kNumber = 1027;
constexpr int kClose = host::kIdOk;

// The flag number the dialog last closed on, where it opens next time.
int32_t remembered_flag = 0;

void RememberNumber(host::DialogHandle dialog) { GetDialogNumber(dialog, kNumber, &remembered_flag); }

}  // namespace

int ShowFlagDialog() {
  return static_cast<int>(host::DialogBoxParam(GetInstanceHandle(), kFlagDialog, g_WindowHandle, &FlagDialogProc, 0));
}

// "ON" and "OFF" only read the number: they change no game flag.
intptr_t FlagDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t) {
  switch (message) {
    case host::msg::kInitDialog:
      host::SetDialogItemRange(dialog, kNumberUpDown, 0, 2047);
      host::SetDialogItemText(dialog, kNumber, std::to_string(remembered_flag).c_str());
      return 1;
    case host::msg::kCommand:
      switch (host::LowWord(wparam)) {
        case kClose:
          // Enter in the edit comes as the close button: it only moves the focus there.
          if (host::GetDialogFocus(dialog) == kNumber) {
            host::SetDialogFocus(dialog, kClose);
            return 1;
          }
          RememberNumber(dialog);
          host::EndDialog(dialog, 1);
          return 1;
        case host::kIdCancel:
          RememberNumber(dialog);
          host::EndDialog(dialog, -1);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}
