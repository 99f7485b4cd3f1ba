#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/module.h"
#include "host/rect.h"

// Dialog templates, as the module's resources hold them (host/resource_text.h):
//
//   dialog <id> "caption" <width> <height> {
//     <kind> <control id> "caption" <x> <y> <width> <height> [default] [group] [disabled]
//   }
//
// Kinds: text (static text), button (push button), check (check box), radio (radio button), edit (one-line
// edit), combo (drop-down list), list (list box). "default" marks the push button that Enter presses; "group"
// starts a group of radio buttons (a group runs to the next control that starts one or is not a radio
// button); "disabled" greys the control from the start. Controls the program never addresses have id -1.
// Places and sizes are client pixels of the dialog.
namespace host {

enum class ControlKind { Text, Button, Check, Radio, Edit, Combo, List };

namespace control_style {
constexpr uint32_t kDefault = 0x1;
constexpr uint32_t kGroup = 0x2;
constexpr uint32_t kDisabled = 0x4;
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
