/*
 * Runs one modal dialog for both saving and loading, told apart by the mode in SaveLoadParams.
 * ShowSaveLoadDialog keeps the params on its stack and passes their address; SaveLoadDialogProc
 * sets the controls up once in OnInit and then routes commands to the handlers. After a change of
 * selection OnSelectionChange brings the buttons, comment and thumbnail into line with the slot's
 * file. The list index is also the dialog's result, and the slot number used for files is one
 * more: index 4 is slot 5.
 */
#include "script/scr_gui/save_load_dialog.h"

#include "core/sjis.h"
#include "game/main_window_globals.h"
#include "graphics/image_ref.h"
#include "host/message_box.h"
#include "host/pixel_view.h"
#include "platform/instance_handle.h"
#include "script/scr_gui/dialog_picture.h"
#include "script/scr_gui/dialog_procedures.h"
#include "script/scr_gui/dialog_text.h"
#include "script/scr_gui/list_font.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/save_load_params.h"
#include "script/scr_gui/save_slot_line.h"
#include "script/scr_gui/system_data.h"

namespace {

constexpr int kSaveLoadDialog = 110;
constexpr int kSlotList = 1021;
constexpr int kComment = 1023;
constexpr int kRewrite = 1024;
constexpr int kDelete = 1025;
constexpr int kThumbnail = 1058;
// Stays under the 35 bytes the save header can hold and matches the 30-column comment field of the
// list lines.
constexpr int kCommentBytes = 30;

// Whether the comment edit has the focus: in load mode Enter there rewrites the comment.
bool comment_focused = false;

// The reference is good only while the modal call in ShowSaveLoadDialog is running, as the params
// live in its frame.
const SaveLoadParams& ParamsOf(host::DialogHandle dialog) {
  return *reinterpret_cast<const SaveLoadParams*>(host::GetDialogParam(dialog));
}

// The format must take exactly one int, the slot number counted from 1. An answer other than Yes
// counts as a refusal.
bool Asked(const char* format, int slot, const char* caption) {
  char text[64];
  SjisFormat(text, sizeof text, format, slot);
  host::MessageBoxStyle style;
  style.buttons = host::MessageBoxButtons::YesNo;
  style.icon = host::MessageBoxIcon::Question;
  return host::ShowMessageBox(g_WindowHandle, text, caption, style) == host::MessageBoxAnswer::Yes;
}

// The selected list index and its slot's file; false without a selection.
bool Selected(host::DialogHandle dialog, int* index, bool* exists) {
  *index = host::GetDialogItemSelection(dialog, kSlotList);
  if (*index < 0) return false;
  *exists = SaveSlotExists(*index + 1) != 0;
  return true;
}

void ShowThumbnail(host::DialogHandle dialog, int slot, bool exists) {
  SaveThumbnail thumbnail;
  bool shown = false;
  // The first field of a DIB is its header size, so a stored thumbnail starts with 40, 0, 0, 0.
  // Four zero bytes mean the save was made without a picture, and LoadDib is not tried.
  if (exists && ReadSaveThumbnail(slot, &thumbnail) &&
      (thumbnail[0] | thumbnail[1] | thumbnail[2] | thumbnail[3]) != 0) {
    ImageRef image(CreateImage(32));
    if (image->LoadDib(thumbnail.data(), thumbnail.size(), nullptr) != 0) {
      StretchToDialogPicture(dialog, kThumbnail, *image);
      shown = true;
    }
  }
  // An empty slot, a save without a thumbnail and a picture that fails to load all end up as the
  // same grey area.
  if (!shown) FillDialogPicture(dialog, kThumbnail, host::MakeColourRef(128, 128, 128));
  FrameDialogPicture(dialog, kThumbnail);
}

// Without a selection nothing changes: the buttons and the comment stay as they were.
void OnSelectionChange(host::DialogHandle dialog) {
  int index = -1;
  bool exists = false;
  if (!Selected(dialog, &index, &exists)) return;
  const int slot = index + 1;
  SaveHeader header;
  const bool has_header = exists && ReadSaveHeader(slot, &header) != 0;
  // Loading, rewriting and deleting need a file. In save mode the OK button is left alone, since
  // an empty slot is a valid target.
  if (ParamsOf(dialog).mode == kSaveLoadLoad) {
    for (const int id : {host::kIdOk, kRewrite, kDelete}) host::EnableDialogItem(dialog, id, exists);
  }
  // An existing comment is put in the edit, so overwriting a slot starts from its old text; an
  // empty slot or unreadable header clears it.
  host::SetDialogItemText(dialog, kComment, has_header ? header.comment : "");
  ShowThumbnail(dialog, slot, exists);
}

void FillList(host::DialogHandle dialog) {
  host::ResetDialogItemStrings(dialog, kSlotList);
  FormatSaveSlotLine(dialog, kSlotList, ParamsOf(dialog));
}

void OnInit(host::DialogHandle dialog) {
  const SaveLoadParams& params = ParamsOf(dialog);
  // The flag outlives the dialog, so a value left from an earlier one is cleared here.
  comment_focused = false;
  host::SetDialogCaption(dialog, params.mode == kSaveLoadSave ? "セーブ" : "ロード");
  host::SetDialogItemFont(dialog, kSlotList, params.font.get());
  FillList(dialog);
  host::SetDialogItemLimit(dialog, kComment, kCommentBytes);
  if (params.mode == kSaveLoadSave) {
    host::DestroyDialogItem(dialog, kRewrite);
    host::SetDialogItemText(dialog, host::kIdOk, "セーブ");
  }
  FillDialogPicture(dialog, kThumbnail, host::MakeColourRef(128, 128, 128));
  FrameDialogPicture(dialog, kThumbnail);
  // Setting the selection from code sends no notification, hence the direct call after it. With
  // last_used at -1 no line is selected, that call returns early, and the grey picture drawn above
  // remains.
  host::SetDialogItemSelection(dialog, kSlotList, params.last_used);
  OnSelectionChange(dialog);
  host::SetDialogFocus(dialog, kSlotList);
}

void Save(host::DialogHandle dialog) {
  int index = -1;
  bool exists = false;
  if (!Selected(dialog, &index, &exists)) return;
  // Only a slot that already has a file asks first; refusing leaves the dialog open with the
  // comment as typed.
  if (exists && !Asked("%d番のデータに上書きしてもよろしいですか？", index + 1, "上書き")) return;
  const std::string comment = GetDialogText(dialog, kComment, kCommentBytes + 1);
  // A slot that cannot be written ends the dialog as cancelled: no save is reported.
  host::EndDialog(dialog, SaveToSlot(index + 1, comment.c_str()) != 0 ? index : -1);
}

void Rewrite(host::DialogHandle dialog) {
  const int index = host::GetDialogItemSelection(dialog, kSlotList);
  if (index < 0) return;
  RewriteSaveComment(index + 1, host::GetDialogItemText(dialog, kComment).c_str());
  // Refilling shows the new comment in the list but drops the selection, so the index kept from
  // before is selected again.
  FillList(dialog);
  host::SetDialogItemSelection(dialog, kSlotList, index);
  OnSelectionChange(dialog);
}

void Load(host::DialogHandle dialog) {
  // Enter in the comment edit arrives as the OK command. It rewrites the comment and moves the
  // focus to the list, so that the next Enter loads the slot.
  if (comment_focused) {
    Rewrite(dialog);
    host::SetDialogFocus(dialog, kSlotList);
    return;
  }
  int index = -1;
  bool exists = false;
  if (Selected(dialog, &index, &exists) && exists) host::EndDialog(dialog, index);
}

void Delete(host::DialogHandle dialog) {
  int index = -1;
  bool exists = false;
  if (!Selected(dialog, &index, &exists) || !exists) return;
  if (!Asked("%d番のデータを削除してもよろしいですか？", index + 1, "削除")) return;
  DeleteSaveSlot(index + 1);
  FillList(dialog);
  OnSelectionChange(dialog);
}

void OnCommand(host::DialogHandle dialog, int id, uint32_t code) {
  const bool load = ParamsOf(dialog).mode == kSaveLoadLoad;
  switch (id) {
    case kSlotList:
      if (code == host::notify::kSelectionChange) {
        OnSelectionChange(dialog);
      } else if (code == host::notify::kDoubleClick && load) {
        int index = -1;
        bool exists = false;
        // Ends the dialog directly instead of through Load, so the comment_focused test cannot
        // turn a double click into a rewrite.
        if (Selected(dialog, &index, &exists) && exists) host::EndDialog(dialog, index);
      }
      break;
    case kComment:
      // Tracked in load mode only; in save mode Enter in the edit goes straight to Save.
      if (load && code == host::notify::kSetFocus) comment_focused = true;
      if (load && code == host::notify::kKillFocus) comment_focused = false;
      break;
    case host::kIdOk:
      if (load) {
        Load(dialog);
      } else {
        Save(dialog);
      }
      break;
    case kRewrite:
      Rewrite(dialog);
      break;
    case kDelete:
      Delete(dialog);
      break;
    case host::kIdCancel:
      host::EndDialog(dialog, -1);
      break;
    default:
      break;
  }
}

}  // namespace

int ShowSaveLoadDialog(int mode) {
  SaveLoadParams params;
  params.mode = mode;
  params.last_used = g_SystemData.last_slot;
  params.font = CreateListFont();
  // Returns only after EndDialog, so the params and the list font outlive every use the dialog
  // makes of them.
  const int chosen = static_cast<int>(host::DialogBoxParam(GetInstanceHandle(), kSaveLoadDialog, g_WindowHandle,
                                                           &SaveLoadDialogProc, reinterpret_cast<intptr_t>(&params)));
  // Loading leaves the last-used slot alone, and so does a cancelled or failed save, which answers
  // -1.
  if (mode == kSaveLoadSave && chosen != -1) g_SystemData.last_slot = chosen;
  return chosen;
}

intptr_t SaveLoadDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t) {
  switch (message) {
    case host::msg::kInitDialog:
      OnInit(dialog);
      return 0;  // the list has the focus
    case host::msg::kCommand:
      // The low word of wparam is the control's id, the high word its notification code.
      OnCommand(dialog, static_cast<int>(host::LowWord(wparam)), host::HighWord(wparam));
      return 1;
    default:
      return 0;
  }
}
