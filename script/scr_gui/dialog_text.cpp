#include "script/scr_gui/dialog_text.h"

#include <algorithm>
#include <vector>

#include "core/sjis.h"

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads an optional sign and the digits after it, moving `at` past them; the value saturates far beyond
// the 32-bit range, so that a number out of it stays out. Answers the number of digits read.
size_t ReadSignedDigits(const char*& at, int64_t* value) {
  const bool negative = *at == '-';
  if (*at == '-' || *at == '+') ++at;
  int64_t magnitude = 0;
  size_t digits = 0;
  for (; IsDigit(*at); ++at, ++digits) magnitude = std::min<int64_t>(magnitude * 10 + (*at - '0'), int64_t{1} << 40);
  *value = negative ? -magnitude : magnitude;
  return digits;
}

}  // namespace

std::string GetDialogText(host::DialogHandle dialog, int id, size_t size) {
  if (size == 0) return std::string();
  std::vector<char> buffer(size);
  SjisCopy(buffer.data(), buffer.size(), host::GetDialogItemText(dialog, id).c_str());
  return buffer.data();
}

bool GetDialogNumber(host::DialogHandle dialog, int id, int32_t* value) {
  const std::string text = host::GetDialogItemText(dialog, id);
  const char* at = text.c_str();
  int64_t number = 0;
  const size_t digits = ReadSignedDigits(at, &number);
  if (digits == 0 || *at != '\0' || number < INT32_MIN || number > INT32_MAX) return false;
  *value = static_cast<int32_t>(number);
  return true;
}

int32_t LeadingNumber(const char* text) {
  int64_t number = 0;
  ReadSignedDigits(text, &number);
  return static_cast<int32_t>(std::clamp<int64_t>(number, INT32_MIN, INT32_MAX));
}
