#pragma once

#include <cstdint>
#include <memory>

#include "core/rect.h"
#include "dxdraw/device_record.h"
#include "host/display_device.h"
#include "platform/window_display.h"

// The display of the one window: the device it runs on, 800 × 600 full screen at a depth and refresh rate
// found with fall-backs (and the boxes that say so), or windowed with a clipper and a back surface of the
// mode's size; switching between the two at run time, and the way back to windowed at exit. Frames reach the
// window through the Screen's presents; the display's back surface goes into every draw context. Main
// thread only.
class Display : public WindowDisplay {
 public:
  // What the mode search settled on.
  struct Mode {
    int width = 0;
    int height = 0;
    int depth = 0;         // bits a pixel
    int refresh_rate = 0;  // 0: the device's own
  };

  Display() = default;
  ~Display() override;
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // 0, or the failing result. The depth is 16, 24 or 32; `choose`, when given, picks the device.
  uint32_t Init(host::WindowHandle window, int width, int height, int depth, int full_screen,
                DeviceChoiceCallback choose, int refresh_rate);
  // Makes the surfaces of the mode, full screen or windowed: 0 or the failing result.
  uint32_t SetMode(int full_screen);
  void SwitchMode(int full_screen) override;
  void ReleaseAll();
  // Fills the whole back surface with the colour.
  void Clear(uint32_t colour);
  // 0: the mode exists (at that refresh rate when one is given); 1: it exists, not at that rate; 2: the size
  // exists at another depth; 3: the size does not exist.
  int FindMode(int width, int height, int depth, int refresh_rate) const;

  bool IsWindowed() const override { return windowed_ != 0; }
  bool IsPrimaryLost() const override { return primary_ != nullptr && primary_->IsLost(); }
  void RestorePrimary() override;
  host::WindowHandle DisplayWindow() const override { return window_; }

  host::DisplayDevice* DirectDraw() const { return direct_draw_.get(); }
  host::DisplaySurface* PrimarySurface() const { return primary_.get(); }
  host::DisplaySurface* BackSurface() const { return back_; }
  host::DisplayClipper* Clipper() const { return clipper_.get(); }
  const Mode& CurrentMode() const { return mode_; }
  // 1 always: the Screen copies its painted rectangles to the window while it is set.
  int WindowCopy() const { return window_copy_; }

 private:
  // The mode search of Init: the depth and rate it settles on, and whether full screen is still asked.
  void SearchMode(int width, int height, int* depth, int* refresh_rate, int* full_screen);
  uint32_t SetFullScreenMode();
  uint32_t SetWindowedMode();
  void ReleaseSurfaces();
  void RestoreWindow();
  // After a failure released everything, the device again, so that the window keeps a display.
  bool Reopen();

  host::WindowHandle window_ = nullptr;
  std::unique_ptr<host::DisplayDevice> direct_draw_;
  std::unique_ptr<host::DisplaySurface> primary_;
  std::unique_ptr<host::DisplaySurface> offscreen_;  // windowed: the back surface
  host::DisplaySurface* back_ = nullptr;              // the primary's back buffer, or the offscreen surface
  std::unique_ptr<host::DisplayClipper> clipper_;
  int windowed_ = 0;
  Mode mode_;
  RECT saved_rect_{};
  uint32_t saved_style_ = 0;
  uint32_t saved_ex_style_ = 0;
  int window_copy_ = 1;
};
