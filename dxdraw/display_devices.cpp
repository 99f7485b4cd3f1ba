/*
 * Keeps the list of display devices and the identifier of the chosen one for the whole program.
 * ChooseDisplayDevice refills the list through EnumDeviceProc, shows it to the callback and stores
 * the pick, which Display reads when it makes or remakes its device.
 */
#include "dxdraw/display_devices.h"

#include "core/sjis.h"
#include "host/display_device.h"

namespace {

DeviceRecord records[kMaxDeviceRecords];
int record_count = 0;
// Points into records, so it holds only until the list is filled again.
const uint8_t* chosen = nullptr;

}  // namespace

int EnumDeviceProc(const uint8_t* guid, const char* description, const char* driver, void* context,
                   uintptr_t monitor) {
  int& count = *static_cast<int*>(context);
  if (count >= kMaxDeviceRecords) return 0;
  DeviceRecord& record = records[count];
  // Clears what an earlier enumeration left, above all guid_pointer, which is not written below
  // when guid is null.
  record = DeviceRecord{};
  SjisCopy(record.description, sizeof record.description, description != nullptr ? description : "");
  SjisCopy(record.driver, sizeof record.driver, driver != nullptr ? driver : "");
  if (guid != nullptr) {
    for (int i = 0; i < 16; ++i) record.guid[i] = guid[i];
    record.guid_pointer = record.guid;
  }
  record.monitor = monitor;
  ++count;
  return count < kMaxDeviceRecords ? 1 : 0;
}

void ChooseDisplayDevice(DeviceChoiceCallback callback) {
  record_count = 0;
  for (const host::DisplayDeviceInfo& device : host::EnumerateDisplayDevices()) {
    if (EnumDeviceProc(device.primary ? nullptr : device.id, device.description.c_str(), device.driver.c_str(),
                       &record_count, device.monitor) == 0)
      break;
  }
  const DeviceList list = DisplayDeviceList();
  int index = callback != nullptr ? callback(&list) : 0;
  // A cancelled dialog answers -1 and lands here, taking record 0.
  if (index < 0 || index >= record_count) index = 0;
  chosen = record_count > 0 ? records[index].guid_pointer : nullptr;
}

const uint8_t* ChosenDisplayDevice() { return chosen; }

void ResetChosenDisplayDevice() { chosen = nullptr; }

DeviceList DisplayDeviceList() { return DeviceList{record_count, records}; }
