/*
 * Opens a dialog on the running script that shows where the page stands and lets variables be read
 * or changed and a jump be asked for. The script's pointer goes in as the dialog's parameter: the
 * procedure takes it from lparam when the dialog starts and from GetDialogParam at later commands.
 * Edits act on the shared g_Variables at once, while a jump is only left as a request with the
 * script. The two lists open as a second dialog with a parameter block of their own.
 */
#include "script/scr_gui/debug_window.h"

#include <memory>
#include <string>
#include <utility>

#include "game/main_window_globals.h"
#include "game/running_script.h"
#include "host/message_box.h"
#include "platform/instance_handle.h"
#include "script/scr_gui/dialog_procedures.h"
#include "script/scr_gui/dialog_text.h"
#include "script/scr_gui/game_script.h"
#include "script/scr_gui/list_font.h"
#include "script/scr_gui/page_state.h"
#include "script/script_command.h"
#include "script/variables.h"

namespace {

constexpr int kDebugWindow = 117;
constexpr int kListDialog = 118;
constexpr int kVariableName = 1063;
constexpr int kValue = 1064;
constexpr int kShow = 1065;
constexpr int kChange = 1066;
constexpr int kLabel = 1067;
constexpr int kJump = 1068;
constexpr int kChrInfo = 1069;
constexpr int kGrpInfo = 1070;
constexpr int kWavInfo = 1071;
constexpr int kS1Info = 1072;
constexpr int kS2Info = 1073;
constexpr int kVariableList = 1074;
constexpr int kChlInfo = 1075;
constexpr int kScenePlayFlags = 1076;
constexpr int kLineInfo = 1077;
// The same number as kWavInfo, without a clash: control numbers are looked up within one dialog,
// and this one belongs to dialog 118.
constexpr int kLines = 1071;  // the list dialog's
constexpr size_t kEditTextSize = 30;  // what the edits are read into: 29 bytes and the terminator
constexpr const char* kNone = "-----";

// Returns nothing, so a void handler can report and leave in one statement, as in "return
// ShowError(...)".
void ShowError(const char* text) { host::ShowMessageBox(g_WindowHandle, text, "エラー", host::MessageBoxStyle{}); }

// What the list dialog shows, and its font, made for as long as it is open.
struct ListDialogParams {
  const GameScript* script = nullptr;
  const host::Font* font = nullptr;
};

// The dialog receives only the address of params, and params only points to the font. Both are
// locals here, so they last exactly as long as the modal call; a dialog that returned at once
// would be left with dangling pointers.
void RunListDialog(host::DialogProcedure procedure, const GameScript* script) {
  const std::unique_ptr<host::Font> font = CreateListFont();
  ListDialogParams params{script, font.get()};
  host::DialogBoxParam(GetInstanceHandle(), kListDialog, g_WindowHandle, procedure, reinterpret_cast<intptr_t>(&params));
}

// Valid only for dialogs opened by RunListDialog. The debug window's parameter is a GameScript*,
// which this cast would misread.
const ListDialogParams& ListParamsOf(host::DialogHandle dialog) {
  return *reinterpret_cast<const ListDialogParams*>(host::GetDialogParam(dialog));
}

// OK and cancel end either list with 0.
intptr_t ListCommand(host::DialogHandle dialog, uintptr_t wparam) {
  // The low word of a command's wparam is the control's number; the high word carries the
  // notification code and has to be masked off before comparing.
  const uint32_t id = host::LowWord(wparam);
  if (id != host::kIdOk && id != host::kIdCancel) return 0;
  host::EndDialog(dialog, 0);
  return 1;
}

std::string Name(const PageStateRecord& record) { return record.name; }

void FillPageInformation(host::DialogHandle dialog, const GameScript& script) {
  const ScriptCommand* current = script.CurrentCommand();
  // The number shown is one less than Line(): a command whose Line() is 120 appears as 119.
  // Without a current command the field gets the dashes.
  host::SetDialogItemText(dialog, kLineInfo, current != nullptr ? std::to_string(current->Line() - 1).c_str() : kNone);

  // One record describes the background, whether it came from a GRP or a CHR, so at most one of
  // the two fields is filled. With kBackgroundChr, for example, the name goes to kChrInfo and
  // kGrpInfo keeps its dashes.
  const PageStateRecord& background = g_PageState[kPageBackground];
  std::string grp = kNone;
  std::string chr = kNone;
  switch (background.state) {
    case kBackgroundBlack: grp = "Black"; break;
    case kBackgroundWhite: grp = "White"; break;
    case kBackgroundGrp: grp = Name(background); break;
    case kBackgroundChr: chr = Name(background); break;
    default: break;
  }
  host::SetDialogItemText(dialog, kGrpInfo, grp.c_str());
  host::SetDialogItemText(dialog, kChrInfo, chr.c_str());

  const PageStateRecord& character = g_PageState[kPageCharacter];
  const PageStateRecord& music = g_PageState[kPageMusic];
  host::SetDialogItemText(dialog, kChlInfo, character.state != 0 ? character.name : kNone);
  host::SetDialogItemText(dialog, kWavInfo, music.state != 0 ? music.name : kNone);
  const std::pair<int, int> loops[] = {{kS1Info, kPageLoopSound1}, {kS2Info, kPageLoopSound2}};
  for (const auto& [id, record] : loops) {
    const PageStateRecord& sound = g_PageState[record];
    // The joined text is a temporary that lives until the call ends, so its c_str() must be passed
    // directly and not kept in a pointer first. A state other than kLoopSoundLooping shows the
    // dashes.
    host::SetDialogItemText(dialog, id, sound.state == kLoopSoundLooping ? (Name(sound) + " (Loop)").c_str() : kNone);
  }
}

// Only looks the name up: an unknown one is reported, not created, and the value field keeps its
// text.
void ShowVariable(host::DialogHandle dialog) {
  const std::string name = GetDialogText(dialog, kVariableName, kEditTextSize);
  if (name.empty()) return ShowError("変数名を入力してください");
  const Variable* variable = g_Variables.Find(name.c_str());
  if (variable == nullptr) return ShowError("変数がありません");
  host::SetDialogItemText(dialog, kValue, std::to_string(variable->value).c_str());
}

// Only the live variables change: the page's snapshot keeps what the page began with.
void ChangeVariable(host::DialogHandle dialog) {
  const std::string name = GetDialogText(dialog, kVariableName, kEditTextSize);
  if (name.empty()) return ShowError("変数名を入力してください");
  const std::string value = GetDialogText(dialog, kValue, kEditTextSize);
  if (value.empty()) return ShowError("数値を入力してください");
  // A new variable is added only after a Yes; any other answer leaves the store as it was.
  if (g_Variables.Find(name.c_str()) == nullptr) {
    host::MessageBoxStyle style;
    style.buttons = host::MessageBoxButtons::YesNo;
    if (host::ShowMessageBox(g_WindowHandle, "変数がありません。新たに現在の数値で追加しますか？", "エラー", style) !=
        host::MessageBoxAnswer::Yes)
      return;
    g_Variables.SetInt(name.c_str(), 0);
  }
  // Text that is not a number is not refused: "12ab" stores 12, "abc" stores 0, and 99999999999 is
  // held at 2147483647.
  g_Variables.SetInt(name.c_str(), LeadingNumber(value.c_str()));
  host::ShowMessageBox(g_WindowHandle, "変更しました", "変数", host::MessageBoxStyle{});
}

void Jump(host::DialogHandle dialog, GameScript& script) {
  const std::string label = GetDialogText(dialog, kLabel, kEditTextSize);
  if (label.empty()) return ShowError("ラベル名を入力してください");
  // The label is checked before the request is made, so a mistyped one is reported here and the
  // window stays open for another try.
  if (script.FindLabel(label.c_str()) == nullptr) return ShowError("指定したラベルがありません");
  // The game jumps at its next choice or page wait.
  script.RequestDebugJump(label.c_str());
  host::EndDialog(dialog, 0);
}

}  // namespace

void ShowDebugWindow() {
  if (g_GameScript == nullptr) return;
  host::DialogBoxParam(GetInstanceHandle(), kDebugWindow, g_WindowHandle, &DebugWindowProc,
                       reinterpret_cast<intptr_t>(g_GameScript));
}

intptr_t DebugWindowProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  if (message == host::msg::kInitDialog) {
    FillPageInformation(dialog, *reinterpret_cast<const GameScript*>(lparam));
    return 1;
  }
  if (message != host::msg::kCommand) return 0;
  // A command's lparam is not the script, so the pointer is fetched from the parameter the dialog
  // was opened with.
  auto& script = *reinterpret_cast<GameScript*>(host::GetDialogParam(dialog));
  switch (host::LowWord(wparam)) {
    case kShow:
      ShowVariable(dialog);
      return 1;
    case kChange:
      ChangeVariable(dialog);
      return 1;
    case kJump:
      Jump(dialog, script);
      return 1;
    case kVariableList:
      RunListDialog(&VariableListDialogProc, &script);
      return 1;
    case kScenePlayFlags:
      RunListDialog(&ScenePlayFlagListDialogProc, &script);
      return 1;
    case host::kIdCancel:
      host::EndDialog(dialog, -1);
      return 1;
    default:
      return 0;
  }
}

intptr_t VariableListDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t) {
  if (message == host::msg::kCommand) return ListCommand(dialog, wparam);
  if (message != host::msg::kInitDialog) return 0;
  host::SetDialogItemFont(dialog, kLines, ListParamsOf(dialog).font);
  g_Variables.ForEach([dialog](const Variable& variable) {
    std::string name = variable.name != nullptr ? variable.name.get() : "";
    // Pads short names on the left to 8 bytes, so that "TURN" with the value 3 reads "    TURN :
    // 3" and the colons line up in a font of even width. Longer names are kept whole and push
    // their colon to the right.
    if (name.size() < 8) name.insert(0, 8 - name.size(), ' ');
    host::AddDialogItemString(dialog, kLines, (name + " : " + std::to_string(variable.value)).c_str());
  });
  return 1;
}

intptr_t ScenePlayFlagListDialogProc(host::DialogHandle dialog, uint32_t message, uintptr_t wparam, intptr_t) {
  if (message == host::msg::kCommand) return ListCommand(dialog, wparam);
  if (message != host::msg::kInitDialog) return 0;
  const ListDialogParams& params = ListParamsOf(dialog);
  // Both lists use dialog 118, so this one puts its own caption over the shared template's.
  host::SetDialogCaption(dialog, "シーン再生フラグ一覧");
  host::SetDialogItemFont(dialog, kLines, params.font);
  if (params.script != nullptr)
    for (const std::string& name : params.script->ScenePlayFlags()) host::AddDialogItemString(dialog, kLines, name.c_str());
  return 1;
}
