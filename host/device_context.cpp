#include "host/device_context.h"

namespace host {

std::unique_ptr<DeviceContext> DeviceContext::CreateMemory() { return std::unique_ptr<DeviceContext>(new DeviceContext); }

bool DeviceContext::SelectBitmap(Bitmap* bitmap, Bitmap** previous) {
  if (bitmap == nullptr) return false;
  if (previous != nullptr) *previous = bitmap_;
  bitmap_ = bitmap;
  return true;
}

}  // namespace host
