/*
 * Lets the player edit the hero's family and given name in a modal dialog. The procedure fills
 * both edits from g_SystemData when the dialog opens and writes them back only on OK, so
 * cancelling leaves the stored names alone. ShowHeroNameDialog passes on the code given to
 * EndDialog: 1 for OK, -1 for cancel.
 */
#include "game/main_window_globals.h"
#include "platform/instance_handle.h"
#include "script/scr_gui/dialog_procedures.h"
#include "script/scr_gui/settings_dialogs.h"
#include "script/scr_gui/system_data.h"

namespace {

constexpr int kHeroNameDialog = 116;
constexpr int kFamilyName = 1061;
constexpr int kGivenName = 1062;
constexpr int kNameBytes = 8;

}  // namespace

int ShowHeroNameDialog() {
  return static_cast<int>(
      host::DialogBoxParam(GetInstanceHandle(), kHeroNameDialog, g_WindowHandle, &HeroNameDialogProc, 0));
}

intptr_t HeroNameDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t) {
  switch (message) {
    case host::msg::kInitDialog:
      for (const int id : {kFamilyName, kGivenName}) host::SetDialogItemLimit(dialog, id, kNameBytes);
      host::SetDialogItemText(dialog, kFamilyName, g_SystemData.family_name);
      host::SetDialogItemText(dialog, kGivenName, g_SystemData.given_name);
      return 1;
    case host::msg::kCommand:
      switch (host::LowWord(wparam)) {
        case host::kIdOk: {
          const std::string family = host::GetDialogItemText(dialog, kFamilyName);
          const std::string given = host::GetDialogItemText(dialog, kGivenName);
          // Both names are read and checked before either is stored. With one empty, the message
          // counts as handled but EndDialog is not called, so the dialog stays open and neither
          // name changes.
          if (family.empty() || given.empty()) return 1;
          SetHeroName(g_SystemData.family_name, family.c_str());
          SetHeroName(g_SystemData.given_name, given.c_str());
          host::EndDialog(dialog, 1);
          return 1;
        }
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
