#pragma once

#include <cstdint>

// One display device found by ChooseDisplayDevice, and what the device-choice callback is shown.
constexpr int kMaxDeviceRecords = 32;
constexpr int kDeviceTextSize = 128;

struct DeviceRecord {
  char description[kDeviceTextSize] = {};  // NUL-terminated, Shift-JIS, at most 127 bytes
  char driver[kDeviceTextSize] = {};
  const uint8_t* guid_pointer = nullptr;   // null for the primary display driver, else `guid`
  uint8_t guid[16] = {};
  uintptr_t monitor = 0;
};

struct DeviceList {
  int count = 0;
  const DeviceRecord* records = nullptr;
};

// Answers the index of the record to use; -1 (or any index not in the list) takes record 0.
using DeviceChoiceCallback = int (*)(const DeviceList* list);
