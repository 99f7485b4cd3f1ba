/*
 * Brings up the display and switches it between full screen and windowed. Init makes the device,
 * lists its modes, lets SearchMode settle on one through FindMode and hands over to SetMode, which
 * builds the surfaces for either state. SwitchMode runs SetMode again later with the mode already
 * settled in mode_. A failing step may release the device along with the surfaces, so code that
 * follows a failure has to check direct_draw_ or call Reopen first.
 */
#include "dxdraw/display.h"

#include "core/diagnostics.h"
#include "dxdraw/display_devices.h"
#include "dxdraw/display_message.h"
#include "dxdraw/display_modes.h"
#include "host/window.h"

namespace {

constexpr const char* kSearchCaption = "DirectDraw 初期化";

// The depths tried, in order, for the depth asked, and the message that gives up when none fits.
struct DepthFallback {
  int asked;
  // The first entry repeats the asked depth, which SearchMode has already tried, so its fall-backs
  // start at index 1.
  int depths[3];
  // Shown in brackets in the box that announces windowed mode; SearchMode uses 4 when no depth can
  // help.
  int message;
};
constexpr DepthFallback kSearchDepths[] = {
    {16, {16, 32, 24}, 1},
    {32, {32, 24, 16}, 2},
    {24, {24, 32, 16}, 3},
};

// The depths tried after the asked one when setting the mode fails.
struct ModeFallback {
  int asked;
  int others[2];
};
constexpr ModeFallback kModeDepths[] = {
    {16, {24, 32}},
    {24, {32, 16}},
    {32, {24, 16}},
};

}  // namespace

Display::~Display() { ReleaseAll(); }

// Styles are saved before anything touches the window, because RestoreWindow puts them back after
// a failure and on each return to windowed.
uint32_t Display::Init(host::WindowHandle window, int width, int height, int depth, int full_screen,
                       DeviceChoiceCallback choose, int refresh_rate) {
  window_ = window;
  saved_style_ = host::GetWindowStyle(window);
  saved_ex_style_ = host::GetWindowExStyle(window);

  // The choice outlives a Display, so without this an earlier one would still apply when no
  // callback is given.
  ResetChosenDisplayDevice();
  if (choose != nullptr) ChooseDisplayDevice(choose);
  uint32_t result = 0;
  direct_draw_ = host::DisplayDevice::Create(ChosenDisplayDevice(), &result);
  if (direct_draw_ == nullptr) {
    ReleaseAll();
    return DisplayMessage(window, result, "DirectX 7 がインストールされていません。");
  }

  // The mode list is shared and EnumModeProc only appends, so old entries must go before the new
  // device's modes come in.
  ClearDisplayModes();
  for (const host::DisplayMode& mode : direct_draw_->Modes())
    if (EnumModeProc(mode) == 0) break;

  SearchMode(width, height, &depth, &refresh_rate, &full_screen);
  mode_ = Mode{width, height, depth, refresh_rate};
  result = SetMode(full_screen);
  // Some failures have released everything already and some have not; releasing twice does no
  // harm. The window is restored because full screen may have changed its styles.
  if (result != 0) {
    ReleaseAll();
    RestoreWindow();
    return result;
  }
  return 0;
}

// Loops until FindMode answers 0 or nothing is left to try. Asked for 16 bits at 75 Hz when the
// size is listed only at 32 bits and 60 Hz: the answer 2 moves the depth to 32, the answer 1 then
// drops the rate to 0, and the next search answers 0. It must end, since a rate of 0 rules out
// another 1 and each 2 uses up a depth.
void Display::SearchMode(int width, int height, int* depth, int* refresh_rate, int* full_screen) {
  const DepthFallback* fallback = nullptr;
  for (const DepthFallback& candidate : kSearchDepths)
    if (candidate.asked == *depth) fallback = &candidate;
  int next_depth = 1;  // the next of fallback->depths to try
  int found = FindMode(width, height, *depth, *refresh_rate);
  while (found != 0) {
    int give_up = 0;
    if (found == 1) {
      *refresh_rate = 0;
      if (*full_screen != 0) MessageBoxPrintf(window_, kSearchCaption, "%s", "リフレッシュレートをデフォルトに変更します。");
    } else if (found == 2) {
      // A depth outside 16, 24 and 32 has nothing to fall back on: no such mode.
      if (fallback == nullptr) {
        give_up = 4;
      } else if (next_depth >= 3) {
        give_up = fallback->message;
      } else {
        *depth = fallback->depths[next_depth++];
      }
    } else {
      give_up = 4;
    }
    // Giving up is no error: full screen is cleared, so Init goes on to make the windowed
    // surfaces, for which only the width and height matter. A caller that asked for windowed sees
    // no box.
    if (give_up != 0) {
      if (*full_screen != 0) {
        MessageBoxPrintf(window_, kSearchCaption, "ウィンドウモードに変更します(%d)。", give_up);
        *full_screen = 0;
      }
      return;
    }
    found = FindMode(width, height, *depth, *refresh_rate);
  }
}

int Display::FindMode(int width, int height, int depth, int refresh_rate) const {
  const int count = DisplayModeCount();
  const auto any = [&](auto matches) {
    for (int i = 0; i < count; ++i)
      if (matches(DisplayModeAt(i))) return true;
    return false;
  };
  const auto sized = [&](const host::DisplayMode& m) { return m.width == width && m.height == height; };
  if (any([&](const host::DisplayMode& m) {
        return sized(m) && m.bit_count == depth && (refresh_rate == 0 || m.refresh_rate == refresh_rate);
      }))
    return 0;
  // The tests run from strictest to loosest, so the answer names the smallest change that could
  // help. With only 800 × 600 at 16 bits and 60 Hz listed, 16 bits at 75 Hz gives 1, 32 bits gives
  // 2 and 640 × 480 gives 3.
  if (refresh_rate != 0 && any([&](const host::DisplayMode& m) { return sized(m) && m.bit_count == depth; })) return 1;
  if (any(sized)) return 2;
  return 3;
}

uint32_t Display::SetMode(int full_screen) {
  if (direct_draw_ == nullptr) return host::display_result::kFailed;
  return full_screen != 0 ? SetFullScreenMode() : SetWindowedMode();
}

uint32_t Display::SetFullScreenMode() {
  windowed_ = 0;
  host::SetWindowStyles(window_, host::style::kPopup | host::style::kVisible, 0);
  saved_rect_ = host::GetWindowRect(window_);
  uint32_t result = direct_draw_->SetCooperativeLevel(window_, true);
  if (result != 0) {
    ReleaseAll();
    return DisplayMessage(window_, result, "SetCooperativeLevel FAILED");
  }

  result = direct_draw_->SetDisplayMode(mode_.width, mode_.height, mode_.depth, mode_.refresh_rate);
  // Runs only as far as needed: once a depth succeeds the others are skipped. If 16 bits fails, 24
  // and then 32 are tried at the same size and rate, and result keeps the last answer.
  for (const ModeFallback& fallback : kModeDepths) {
    if (fallback.asked != mode_.depth) continue;
    for (const int other : fallback.others) {
      if (result == 0) break;
      result = direct_draw_->SetDisplayMode(mode_.width, mode_.height, other, mode_.refresh_rate);
    }
  }
  if (result != 0) {
    // Unlike the other failures here, this one keeps the device, so SwitchMode can go back to
    // windowed without making it again.
    direct_draw_->SetCooperativeLevel(window_, false);
    return DisplayMessage(window_, result, "フルスクリーンに設定できませんでした。");
  }

  result = direct_draw_->CreatePrimarySurface(1, &primary_);
  if (result != 0) {
    ReleaseAll();
    return DisplayMessage(window_, result, "CreateSurface FAILED");
  }
  result = primary_->GetAttachedBackBuffer(&back_);
  if (result != 0) {
    ReleaseAll();
    return DisplayMessage(window_, result, "GetAttachedSurface FAILED");
  }
  return 0;
}

uint32_t Display::SetWindowedMode() {
  windowed_ = 1;
  saved_rect_ = host::GetWindowRect(window_);
  uint32_t result = direct_draw_->SetCooperativeLevel(window_, false);
  if (result != 0) {
    ReleaseAll();
    return DisplayMessage(window_, result, "SetCooperativeLevel FAILED");
  }
  result = direct_draw_->CreatePrimarySurface(0, &primary_);
  if (result != 0) {
    ReleaseAll();
    return DisplayMessage(window_, result, "CreateSurface FAILED");
  }
  result = direct_draw_->CreateOffscreenSurface(mode_.width, mode_.height, &offscreen_);
  if (result != 0) {
    ReleaseAll();
    return DisplayMessage(window_, result, "CreateSurface2 FAILED");
  }
  // Borrowed from offscreen_, so it must be cleared whenever that surface is released.
  back_ = offscreen_.get();
  result = direct_draw_->CreateClipper(&clipper_);
  // Each step runs only if the one before succeeded, so result holds the first failure and one
  // message serves all three.
  if (result == 0) result = clipper_->SetWindow(window_);
  if (result == 0) result = primary_->SetClipper(clipper_.get());
  if (result != 0) {
    ReleaseAll();
    return DisplayMessage(window_, result, "CreateClipper FAILED");
  }
  return 0;
}

// A failed switch ends windowed and usable: the way back needs the device, which the failure may have
// released, so it is made again first.
void Display::SwitchMode(int full_screen) {
  // Compares truth values, so any non-zero request counts as full screen; asking for the current
  // state does nothing.
  if ((full_screen != 0) == (windowed_ == 0)) return;
  if (full_screen != 0 && Reopen()) {
    saved_rect_ = host::GetWindowRect(window_);
    direct_draw_->SetCooperativeLevel(window_, false);
    ReleaseSurfaces();
    host::SetWindowStyles(window_, host::style::kPopup | host::style::kVisible, 0);
    if (SetMode(1) == 0) return;
  }
  // SetFullScreenMode clears this flag before it can fail. It is set here because SetMode(0) is
  // not reached when the device cannot be made again.
  windowed_ = 1;
  if (Reopen()) direct_draw_->SetCooperativeLevel(window_, false);
  ReleaseSurfaces();
  // Must come before SetMode(0), which reads saved_rect_ afresh from the window.
  RestoreWindow();
  if (direct_draw_ != nullptr) SetMode(0);
}

// Uses the device chosen at Init and leaves the mode list and mode_ alone, so no new search is
// made.
bool Display::Reopen() {
  if (direct_draw_ != nullptr) return true;
  uint32_t result = 0;
  direct_draw_ = host::DisplayDevice::Create(ChosenDisplayDevice(), &result);
  if (direct_draw_ == nullptr) DebugPrintf("Display: the device cannot be made again (%X)\n", result);
  return direct_draw_ != nullptr;
}

void Display::RestoreWindow() {
  host::SetWindowStyles(window_, saved_style_, saved_ex_style_);
  host::SetWindowPos(window_, saved_rect_, host::place::kNoTopmost | host::place::kShow);
}

void Display::ReleaseSurfaces() {
  // back_ owns nothing and points at a surface that one of the next two lines may free.
  back_ = nullptr;
  offscreen_.reset();
  primary_.reset();
}

// What the device made goes before the device itself. Every pointer ends null, which Clear,
// RestorePrimary and Reopen test for.
void Display::ReleaseAll() {
  clipper_.reset();
  ReleaseSurfaces();
  direct_draw_.reset();
}

void Display::Clear(uint32_t colour) {
  if (back_ != nullptr) back_->ColourFill(colour);
}

void Display::RestorePrimary() {
  if (primary_ != nullptr) primary_->Restore();
}
