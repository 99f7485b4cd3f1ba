#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/dialog.h"

// Headless, a test plays the player of the dialogs the program opens: it reads the controls through
// host/dialog.h and acts through these, which change the controls and notify the procedure as the player's
// own actions do on the desktop.
namespace host {

class DialogUser {
 public:
  explicit DialogUser(DialogHandle dialog) : dialog_(dialog) {}

  DialogHandle Handle() const { return dialog_; }
  int Id() const;
  std::string Caption() const;

  void Click(int id);                      // a button, check box or radio button
  void Select(int id, int index);          // a combo or list line (-1: none)
  void DoubleClick(int id, int index);     // a list line
  void Type(int id, const std::string& text);  // an edit's whole text, Shift-JIS
  // A trackbar moved by the scroll code (host::scroll; to `position` for the thumb codes); an up-down
  // control's up (kLineUp) or down (kLineDown) arrow.
  void Scroll(int id, uint32_t code, int position = 0);
  void Focus(int id);
  void Key(uint32_t key);  // host::key: kReturn, kEscape
  void Close();            // the close box

 private:
  DialogHandle dialog_;
};

using DialogStep = std::function<void(DialogUser&)>;

// The next dialog opened headless plays these steps, one whenever it waits for the player (so after the
// procedure has handled all that the previous step caused). When they are played and the dialog is still
// open, the player presses Escape; a dialog that is open even then ends with -1. Each dialog is written to
// stderr as one line, `dialog <id> "<caption>" -> <result>`.
void QueueDialogSteps(std::vector<DialogStep> steps);

}  // namespace host
