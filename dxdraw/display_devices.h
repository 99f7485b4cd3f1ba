#pragma once

#include <cstdint>

#include "dxdraw/device_record.h"

// The device list (up to 32 records) and the device the display is made on.

// Fills the device list, asks the callback which record to use and makes it the chosen device.
void ChooseDisplayDevice(DeviceChoiceCallback callback);
// Fills the next record of the list (context: the list's record count, an int); both texts cut to 127 bytes.
// Answers 0 to stop the enumeration: after the 32nd record.
int EnumDeviceProc(const uint8_t* guid, const char* description, const char* driver, void* context,
                   uintptr_t monitor);

// The identifier handed to the display device's creation: null for the default device.
const uint8_t* ChosenDisplayDevice();
void ResetChosenDisplayDevice();
DeviceList DisplayDeviceList();
