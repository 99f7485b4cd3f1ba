#include "game/directx_version.h"

#include <memory>

#include "core/diagnostics.h"
#include "host/display_device.h"

// The host provides every interface of DirectX 8 that the game asks about; what can still fail is the
// display device itself, probed as the DirectDraw object was. The probe's device and surface go with it.
int DetectDirectXVersion() {
  uint32_t result = 0;
  const std::unique_ptr<host::DisplayDevice> device = host::DisplayDevice::Create(nullptr, &result);
  if (!device) {
    DebugPrintf("Couldn't create DDraw\r\n");
    return 0;
  }
  if (device->SetCooperativeLevel(nullptr, false) != host::display_result::kOk) {
    DebugPrintf("Couldn't Set coop level\r\n");
    return 0;
  }
  std::unique_ptr<host::DisplaySurface> primary;
  if (device->CreatePrimarySurface(0, &primary) != host::display_result::kOk) {
    DebugPrintf("Couldn't CreateSurface\r\n");
    return 0;
  }
  return 0x800;
}
