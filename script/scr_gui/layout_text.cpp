/*
 * Reads the number lists and comma lists found in layout attributes. ScanLayoutInts looks the
 * attribute up and leaves the scanning to ScanIntList, which takes one number at a time from
 * ScanInt.
 */
#include "script/scr_gui/layout_text.h"

#include <climits>

#include "core/xml_node.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// One "%d" at text: answers the text after the number, or null when no number stands there.
const char* ScanInt(const char* text, int& value) {
  while (IsBlank(*text)) ++text;
  const bool negative = *text == '-';
  if (*text == '-' || *text == '+') ++text;
  if (*text < '0' || *text > '9') return nullptr;
  long long magnitude = 0;
  // Digits past the range of int are still consumed but no longer added, so magnitude cannot
  // overflow. For "99999999999" it stops at 9999999999, and the clamp below gives 2147483647.
  for (; *text >= '0' && *text <= '9'; ++text)
    if (magnitude <= INT_MAX) magnitude = magnitude * 10 + (*text - '0');
  if (negative) magnitude = -magnitude;
  value = static_cast<int>(magnitude < INT_MIN ? INT_MIN : magnitude > INT_MAX ? INT_MAX : magnitude);
  return text;
}

}  // namespace

// "10, 20,x" with count 3 stores 10 and 20 and answers 2. "10 ,20" answers 1, because a blank
// before the comma ends the list. Text after the last wanted number is not looked at.
int ScanIntList(const char* text, int* values, int count) {
  if (text == nullptr) return 0;
  int stored = 0;
  while (stored < count) {
    if (stored > 0) {
      if (*text != ',') break;
      ++text;
    }
    text = ScanInt(text, values[stored]);
    if (text == nullptr) break;
    ++stored;
  }
  return stored;
}

int ScanLayoutInts(const XmlNode& element, const char* attribute, int* values, int count) {
  const XmlAttribute* found = element.GetAttribute(attribute);
  return found != nullptr ? ScanIntList(found->value.c_str(), values, count) : 0;
}

std::vector<std::string> SplitCommaList(std::string_view text) {
  std::vector<std::string> pieces;
  size_t start = 0;
  for (size_t comma = text.find(','); comma != std::string_view::npos; comma = text.find(',', start)) {
    pieces.emplace_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  // What follows the last comma is added even when empty: "a,,b" gives "a", "" and "b", and "a,"
  // gives "a" and "".
  pieces.emplace_back(text.substr(start));
  return pieces;
}
