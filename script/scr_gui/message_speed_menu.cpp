#include <cstddef>

#include "core/diagnostics.h"
#include "script/scr_gui/message_speed.h"

namespace {

constexpr int32_t kMessageSpeeds[] = {0, 50, 200, 400};
constexpr int32_t kAutoWaits[] = {0, 1, 100, 600, 1000};

// The value's index in the table, or `otherwise` for a value not in it.
template <size_t N>
int IndexIn(const int32_t (&table)[N], int32_t value, int otherwise) {
  for (size_t i = 0; i < N; ++i)
    if (table[i] == value) return static_cast<int>(i);
  return otherwise;
}

// An index outside the table keeps the value as it is.
template <size_t N>
void SetFrom(const int32_t (&table)[N], int index, int32_t& value, const char* what) {
  if (index < 0 || static_cast<size_t>(index) >= N) {
    DebugPrintf("%s: index %d is not in its table; the value stays %d\n", what, index, value);
    return;
  }
  value = table[index];
}

}  // namespace

void SetMessageSpeed(int index) { SetFrom(kMessageSpeeds, index, g_MessageSpeed, "SetMessageSpeed"); }
int GetMessageSpeedIndex() { return IndexIn(kMessageSpeeds, g_MessageSpeed, 2); }
void SetAutoWait(int index) { SetFrom(kAutoWaits, index, g_AutoWait, "SetAutoWait"); }
int GetAutoWaitIndex() { return IndexIn(kAutoWaits, g_AutoWait, 3); }
