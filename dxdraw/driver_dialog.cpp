/*
 * Runs the modal dialog that lets the player pick a display device; its result travels from
 * EndDialog through ShowDriverDialog to ChooseDisplayDevice.
 */
#include "dxdraw/driver_dialog.h"

#include "host/window.h"
#include "platform/instance_handle.h"

namespace {

constexpr int kDriverDialog = 102;
constexpr int kDeviceCombo = 1000;

}  // namespace

int ShowDriverDialog(const DeviceList* list) {
  // The list goes to the dialog procedure as the init message's lparam. Only the pointer is
  // passed, which is enough because the list is read during that message alone.
  return static_cast<int>(host::DialogBoxParam(GetInstanceHandle(), kDriverDialog, nullptr, &DriverDialogProc,
                                               reinterpret_cast<intptr_t>(list)));
}

intptr_t DriverDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  switch (message) {
    case host::msg::kInitDialog: {
      const auto* list = reinterpret_cast<const DeviceList*>(lparam);
      for (int i = 0; list != nullptr && i < list->count; ++i)
        host::AddDialogItemString(dialog, kDeviceCombo, list->records[i].description);
      // Preselects the first entry, so OK without a choice answers 0.
      host::SetDialogItemSelection(dialog, kDeviceCombo, 0);
      return 1;
    }
    case host::msg::kCommand:
      switch (host::LowWord(wparam)) {
        case host::kIdOk:
          host::EndDialog(dialog, host::GetDialogItemSelection(dialog, kDeviceCombo));
          return 1;
        case host::kIdCancel:
          // -1 is no valid index, and ChooseDisplayDevice turns it into record 0, so cancelling
          // still leaves a device to start with.
          host::EndDialog(dialog, -1);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}
