/*
 * Turns a key name into its code by trying three forms in turn: a single letter or digit, a
 * function key, then a table of longer names. Matching is exact and case-sensitive, so "z" and
 * "return" both give 0.
 */
#include "host/key.h"

#include <cstdlib>
#include <cstring>

namespace host {

uint32_t KeyCodeOfName(const char* name) {
  if (name == nullptr || *name == '\0') return 0;
  const size_t length = std::strlen(name);
  if (length == 1) {
    const char c = name[0];
    if (c >= 'A' && c <= 'Z') return static_cast<uint32_t>(c);
    if (c >= '0' && c <= '9') return static_cast<uint32_t>(c);
    return 0;
  }
  // The length and digit tests keep "F100" and "F01" out. "F10" gives kF1 + 9 = 0x79, while "F25"
  // passes here and is refused by the range check below.
  if (name[0] == 'F' && length <= 3 && name[1] >= '1' && name[1] <= '9' &&
      (length == 2 || (name[2] >= '0' && name[2] <= '9'))) {
    const int number = std::atoi(name + 1);
    if (number >= 1 && number <= 24) return key::kF1 + static_cast<uint32_t>(number - 1);
    return 0;
  }
  struct Named {
    const char* name;
    uint32_t code;
  } static const kNames[] = {
      {"Back", key::kBack},     {"Tab", key::kTab},         {"Return", key::kReturn}, {"Escape", key::kEscape},
      {"Space", key::kSpace},   {"PageUp", key::kPageUp},   {"PageDown", key::kPageDown}, {"End", key::kEnd},
      {"Home", key::kHome},     {"Left", key::kLeft},       {"Up", key::kUp},         {"Right", key::kRight},
      {"Down", key::kDown},     {"Insert", key::kInsert},   {"Delete", key::kDelete}, {"Pause", key::kPause},
  };
  for (const Named& named : kNames)
    if (std::strcmp(named.name, name) == 0) return named.code;
  return 0;
}

}  // namespace host
