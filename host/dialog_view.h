#pragma once

#include <memory>

#include "host/dialog_record.h"

// Inside host/: what shows an open dialog to the player. The GTK host builds the template's widgets and
// reports their signals through DialogRecord's player calls; the headless host shows nothing and plays the
// steps a test queued (host/dialog_user.h).
namespace host {

class DialogView {
 public:
  virtual ~DialogView() = default;

  // The procedure has initialised the dialog: show it.
  virtual void Show() = 0;
  // The program changed the control, or the player's action changed it beside the one acted on (a radio
  // group): show it as it is now, reporting nothing.
  virtual void ControlChanged(const ControlState& control) = 0;
  virtual void FocusChanged() = 0;
  virtual void CaptionChanged() = 0;
  // Nothing waits for the procedure: wait for the player (a while at most), or act in their place.
  virtual void AwaitPlayer() = 0;
};

using DialogViewMaker = std::unique_ptr<DialogView> (*)(DialogRecord& dialog);
// The desktop's dialogs; null goes back to headless.
void SetDialogViewMaker(DialogViewMaker maker);
std::unique_ptr<DialogView> MakeHeadlessDialogView(DialogRecord& dialog);

}  // namespace host
