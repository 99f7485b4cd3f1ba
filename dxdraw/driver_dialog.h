#pragma once

#include <cstdint>

#include "dxdraw/device_record.h"
#include "host/dialog.h"

// Dialog 102, "ドライバの選択": the player picks the display device from the list (combo box 1000).

// The device-choice callback given at start-up with the SELDRIVER option: runs the dialog without an owner
// and answers the index chosen, -1 when cancelled.
int ShowDriverDialog(const DeviceList* list);
// On init the combo box lists every record's description and selects the first; OK ends with the selected
// index, Cancel with -1.
intptr_t DriverDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam);
