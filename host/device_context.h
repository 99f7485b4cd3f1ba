#pragma once

#include <memory>

#include "host/bitmap.h"

// A memory device context: the place GDI-style drawing goes, into the bitmap selected into it. A new one
// holds no bitmap. It does not own what is selected: the holder deselects before the bitmap goes.
namespace host {

class DeviceContext {
 public:
  // A context compatible with the screen, with nothing selected; null when the system has none to give.
  static std::unique_ptr<DeviceContext> CreateMemory();

  DeviceContext(const DeviceContext&) = delete;
  DeviceContext& operator=(const DeviceContext&) = delete;

  // Makes the bitmap the one drawing goes to and stores the one it replaces (null for none) in *previous.
  // Selecting no bitmap fails and changes nothing.
  bool SelectBitmap(Bitmap* bitmap, Bitmap** previous);
  // Puts back what an earlier SelectBitmap replaced; null leaves the context without a bitmap.
  void RestoreBitmap(Bitmap* previous) { bitmap_ = previous; }
  Bitmap* SelectedBitmap() const { return bitmap_; }

 private:
  DeviceContext() = default;

  Bitmap* bitmap_ = nullptr;
};

}  // namespace host
