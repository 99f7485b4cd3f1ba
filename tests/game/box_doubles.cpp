// Doubles of the yes/no box and the timed message for the tests of their callers, logged with the dialogs'
// ("YesNoBox <text>", answering the next queued answer or 0) and the spine's ("ShowTimedMessage <text>
// <milliseconds>") doubles. The boxes themselves are tested in message_box_tests, which leaves this file out.

#include <string>

#include "script/scr_gui/message_boxes.h"
#include "script/scr_gui/timed_message.h"
#include "tests/game/dialog_doubles.h"
#include "tests/game/spine_doubles.h"

int YesNoBox(const char* text) { return DialogDoubleCall(std::string("YesNoBox ") + text, 0); }

void ShowTimedMessage(const char* text, uint32_t milliseconds) {
  SpineLog().push_back(std::string("ShowTimedMessage ") + text + " " + std::to_string(milliseconds));
}
