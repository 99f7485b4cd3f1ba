/*
 * Runs the system settings dialog on a local copy of g_Settings, whose address travels as the
 * dialog's parameter. Scrolling and the default button write the colours into that copy at once,
 * while the buttons and the font are read from the controls only on OK. Cancel ends the dialog
 * with -1 and the copy is dropped. After OK, ShowSystemSettings compares the copy with g_Settings,
 * starts or flags what each difference calls for, and stores the copy last.
 */
#include <algorithm>
#include <cstring>
#include <string>

#include "core/sjis.h"
#include "dxdraw/display.h"
#include "game/display_objects.h"
#include "game/font_list.h"
#include "game/game_settings.h"
#include "game/main_window_globals.h"
#include "game/menu_commands.h"
#include "host/pixel_view.h"
#include "host/window.h"
#include "platform/instance_handle.h"
#include "script/scr_gui/button_frame_window.h"
#include "script/scr_gui/dialog_picture.h"
#include "script/scr_gui/dialog_procedures.h"
#include "script/scr_gui/run_state.h"
#include "script/scr_gui/settings_dialogs.h"

namespace {

constexpr int kSystemSettingsDialog = 113;
constexpr int kWindowed = 1028;
constexpr int kFullScreen = 1029;
constexpr int kDrawNormal = 1030;
constexpr int kDrawFast = 1031;
constexpr int kColourPreview = 1045;
constexpr int kDefaultColour = 1036;
constexpr int kFontCombo = 1037;
constexpr int kStopAtUnread = 1043;
constexpr int kChoiceCancelsSkip = 1044;
constexpr const char* kFallbackFont = "ＭＳ 明朝";

// The four upright bars, their top at 255, and the field each sets.
struct ColourBar {
  int id;
  uint8_t GameSettings::*field;
  uint8_t default_value;
};
constexpr ColourBar kColourBars[] = {
    {1032, &GameSettings::base_red, 32},
    {1033, &GameSettings::base_green, 32},
    {1034, &GameSettings::base_blue, 240},
    {1035, &GameSettings::base_alpha, 160},
};
constexpr int kTop = 255;
constexpr int kPage = 16;

// The copy is a local of ShowSystemSettings, so the reference must not be kept beyond the dialog's
// run.
GameSettings& CopyOf(host::DialogHandle dialog) { return *reinterpret_cast<GameSettings*>(host::GetDialogParam(dialog)); }

// The preview shows red, green and blue only; moving the alpha bar repaints it in the same colour.
void PaintPreview(host::DialogHandle dialog, const GameSettings& copy) {
  FillDialogPicture(dialog, kColourPreview, host::MakeColourRef(copy.base_red, copy.base_green, copy.base_blue));
}

void OnInit(host::DialogHandle dialog) {
  const GameSettings& copy = CopyOf(dialog);
  host::CheckDialogButton(dialog, copy.full_screen != 0 ? kFullScreen : kWindowed, true);
  host::CheckDialogButton(dialog, copy.display_speed != 0 ? kDrawFast : kDrawNormal, true);
  host::CheckDialogButton(dialog, kStopAtUnread, copy.text_skip1 != 0);
  host::CheckDialogButton(dialog, kChoiceCancelsSkip, copy.text_skip2 != 0);
  for (const ColourBar& bar : kColourBars) {
    host::SetDialogItemRange(dialog, bar.id, 0, kTop);
    host::SetDialogItemPageSize(dialog, bar.id, kPage);
    // Position 0 is the top of an upright bar, and the top stands for the highest value, so the
    // position is 255 minus the value: a blue of 240 puts the bar at 15.
    host::SetDialogItemPosition(dialog, bar.id, kTop - copy.*bar.field);
  }
  PaintPreview(dialog, copy);
  if (g_FontList == nullptr) return;
  int live = -1;
  int fallback = -1;
  for (const std::string& name : *g_FontList) {
    const int index = host::AddDialogItemString(dialog, kFontCombo, name.c_str());
    if (live < 0 && name == g_Settings.font_name) live = index;
    if (fallback < 0 && name == kFallbackFont) fallback = index;
  }
  // The first entry equal to the current font wins, then the first equal to the fallback font.
  // With neither in the list, -1 is passed as the selection.
  host::SetDialogItemSelection(dialog, kFontCombo, live >= 0 ? live : fallback);
}

// Gives the colour value after a scroll step. Up raises the value, because positions run
// downwards: a drag to position 55 answers 200. Steps are clamped as int before OnScroll narrows
// them to a byte, so 250 and a page up give 255 instead of wrapping to 10. Codes that move nothing
// return the value as it was.
int Moved(uint32_t code, int value, int reported) {
  switch (code) {
    case host::scroll::kLineUp: return std::min(value + 1, kTop);
    case host::scroll::kLineDown: return std::max(value - 1, 0);
    case host::scroll::kPageUp: return std::min(value + kPage, kTop);
    case host::scroll::kPageDown: return std::max(value - kPage, 0);
    case host::scroll::kTop: return kTop;
    case host::scroll::kBottom: return 0;
    case host::scroll::kThumbPosition:
    case host::scroll::kThumbTrack: return kTop - reported;
    default: return value;
  }
}

void OnScroll(host::DialogHandle dialog, int id, uint32_t code, int reported) {
  GameSettings& copy = CopyOf(dialog);
  for (const ColourBar& bar : kColourBars) {
    if (bar.id != id) continue;
    copy.*bar.field = static_cast<uint8_t>(Moved(code, copy.*bar.field, reported));
    PaintPreview(dialog, copy);
  }
}

// Resets the four colour fields and their bars only; the display, skip and font choices stay as
// the player left them.
void OnDefault(host::DialogHandle dialog) {
  GameSettings& copy = CopyOf(dialog);
  for (const ColourBar& bar : kColourBars) {
    copy.*bar.field = bar.default_value;
    host::SetDialogItemPosition(dialog, bar.id, kTop - bar.default_value);
  }
  PaintPreview(dialog, copy);
}

// The colours are already in the copy, so only the buttons and the font are collected here.
// Without a selected font the fallback name is stored, cut if needed to the size of font_name.
void OnOk(host::DialogHandle dialog) {
  GameSettings& copy = CopyOf(dialog);
  copy.full_screen = host::IsDialogButtonChecked(dialog, kWindowed) ? 0 : 1;
  copy.display_speed = host::IsDialogButtonChecked(dialog, kDrawNormal) ? 0 : 1;
  copy.text_skip1 = host::IsDialogButtonChecked(dialog, kStopAtUnread) ? 1 : 0;
  copy.text_skip2 = host::IsDialogButtonChecked(dialog, kChoiceCancelsSkip) ? 1 : 0;
  const int font = host::GetDialogItemSelection(dialog, kFontCombo);
  const std::string name = font >= 0 ? host::GetDialogItemString(dialog, kFontCombo, font) : kFallbackFont;
  SjisCopy(copy.font_name, sizeof copy.font_name, name.c_str());
  host::EndDialog(dialog, 1);
}

bool ColourChanged(const GameSettings& a, const GameSettings& b) {
  for (const ColourBar& bar : kColourBars)
    if (a.*bar.field != b.*bar.field) return true;
  return false;
}

}  // namespace

void ShowSystemSettings() {
  // The setting is first brought in line with the display's real mode, so that the dialog opens on
  // it and the comparison below detects a true change.
  if (g_Display != nullptr) g_Settings.full_screen = g_Display->IsWindowed() ? 0 : 1;
  GameSettings copy = g_Settings;
  if (host::DialogBoxParam(GetInstanceHandle(), kSystemSettingsDialog, g_WindowHandle, &SystemSettingsDialogProc,
                           reinterpret_cast<intptr_t>(&copy)) != 1)
    return;
  // From here to the assignment g_Settings must keep its old values, as each line tests the copy
  // against it. ApplyTextWindowColour is handed the copy for the same reason.
  if (copy.full_screen != g_Settings.full_screen) host::SendMessage(g_WindowHandle, host::msg::kCommand, CMD_FULL_SCREEN, 0);
  if (copy.display_speed != g_Settings.display_speed) g_RunState |= RUNSTATE_DISPLAYSPEED;
  if (copy.text_skip1 != g_Settings.text_skip1) g_RunState |= RUNSTATE_TEXTSKIP1;
  if (copy.text_skip2 != g_Settings.text_skip2) g_RunState |= RUNSTATE_TEXTSKIP2;
  if (ColourChanged(copy, g_Settings)) ApplyTextWindowColour(copy);
  // Only a flag is raised here. ExecuteMessage sees it at a later text line and calls
  // ApplyFontChange, which takes the face from g_Settings and clears the flag.
  if (std::strcmp(copy.font_name, g_Settings.font_name) != 0) g_RunState |= RUNSTATE_FONT;
  g_Settings = copy;
}

intptr_t SystemSettingsDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  switch (message) {
    case host::msg::kInitDialog:
      OnInit(dialog);
      return 1;
    case host::msg::kVScroll:
      // The bar's control id arrives in lparam, the scroll code in the low word of wparam and the
      // thumb position in the high word.
      OnScroll(dialog, static_cast<int>(lparam), host::LowWord(wparam), static_cast<int>(host::HighWord(wparam)));
      return 1;
    case host::msg::kCommand:
      switch (host::LowWord(wparam)) {
        case kDefaultColour:
          OnDefault(dialog);
          return 1;
        case host::kIdOk:
          OnOk(dialog);
          return 1;
        case host::kIdCancel:
          host::EndDialog(dialog, -1);
          return 1;
        default:
          return 0;
      }
    default:
      return 0;
  }
}
