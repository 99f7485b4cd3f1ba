/*
 * Keeps the state of surfaces and clippers as plain records, so that most calls store a value and
 * succeed; only fetching the back buffer can fail.
 */
#include "host/display_surface.h"

#include "host/display_device.h"

namespace host {

uint32_t DisplayClipper::SetWindow(WindowHandle window) {
  window_ = window;
  return display_result::kOk;
}

DisplaySurface::DisplaySurface(int width, int height, int bit_count, bool primary)
    : width_(width), height_(height), bit_count_(bit_count), primary_(primary) {}

uint32_t DisplaySurface::GetAttachedBackBuffer(DisplaySurface** back_buffer) {
  if (back_buffer == nullptr) return display_result::kInvalidParams;
  *back_buffer = nullptr;
  if (const uint32_t fault = DisplayFault(DisplayCall::BackBuffer)) return fault;
  // Only a surface that was given one through AttachBackBuffer gets past this; it keeps ownership
  // and the caller borrows the pointer.
  if (back_buffer_ == nullptr) return display_result::kFailed;
  *back_buffer = back_buffer_.get();
  return display_result::kOk;
}

uint32_t DisplaySurface::SetClipper(DisplayClipper* clipper) {
  // Stored without taking ownership.
  clipper_ = clipper;
  return display_result::kOk;
}

uint32_t DisplaySurface::ColourFill(uint32_t colour) {
  fill_ = colour;
  return display_result::kOk;
}

}  // namespace host
