#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/module.h"
#include "host/rect.h"

// Dialog templates, as the module's resources hold them (host/resource_text.h):
//
//   dialog <id> "caption" <width> <height> {
//     <kind> <control id> "caption" <x> <y> <width> <height> [default] [group] [disabled] [vertical]
//                                                              [sorted] [number]
//   }
//
// Kinds: text (static text), button (push button), check (check box), radio (radio button), edit (one-line
// edit), combo (drop-down list), list (list box), trackbar (a thumb on a bar), updown (two arrows that step
// the number in the control before them, their buddy), picture (a static whose pixels the program draws).
// "default" marks the push button that Enter presses; "group" starts a group of radio buttons (a group runs
// to the next control that starts one or is not a radio button); "disabled" greys the control from the
// start; "vertical" stands a trackbar upright (its lowest position at the top); "sorted" keeps a list's
// lines in order; "number" lets the player type only digits into an edit. Controls the program never
// addresses have id -1. Places and sizes are client pixels of the dialog.
namespace host {

enum class ControlKind { Text, Button, Check, Radio, Edit, Combo, List, Trackbar, UpDown, Picture };

namespace control_style {
constexpr uint32_t kDefault = 0x1;
constexpr uint32_t kGroup = 0x2;
constexpr uint32_t kDisabled = 0x4;
constexpr uint32_t kVertical = 0x8;
constexpr uint32_t kSorted = 0x10;
constexpr uint32_t kNumber = 0x20;
}  // namespace control_style

struct ControlTemplate {
  int id = -1;
  ControlKind kind = ControlKind::Text;
  std::string caption;  // Shift-JIS
  Rect rect;
  uint32_t style = 0;  // control_style bits
};

struct DialogTemplate {
  int id = 0;
  std::string caption;  // Shift-JIS
  int width = 0;
  int height = 0;
  std::vector<ControlTemplate> controls;  // in tab order
};

// False when the module has no such dialog; a malformed one is also traced.
bool LoadDialogTemplate(InstanceHandle instance, int id, DialogTemplate* out);

}  // namespace host
