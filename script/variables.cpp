/*
 * Turns script operands into numbers and keeps two variable tables. GetValue and DeclareVariable
 * work on the live table alone. SavePageVariables replaces the page copy as a whole.
 */
#include "script/variables.h"

VariableTable g_Variables;
VariableTable g_PageVariables;

namespace {

bool BeginsWithDigit(const char* text) { return *text >= '0' && *text <= '9'; }

}  // namespace

int32_t ParseNumber(const char* text) {
  uint32_t v = 0;
  // No byte is rejected: "12a" gives 12 x 10 + (97 - 48) = 169.
  for (; *text != '\0'; ++text) v = v * 10u + static_cast<uint32_t>(static_cast<signed char>(*text) - 48);
  return static_cast<int32_t>(v);
}

int32_t GetValue(const char* text, int32_t default_value) {
  if (BeginsWithDigit(text)) return ParseNumber(text);
  const Variable* variable = g_Variables.Find(text);
  return variable != nullptr ? variable->value : default_value;
}

int DeclareVariable(const char* name, int32_t value) {
  if (*name == '\0' || BeginsWithDigit(name) || g_Variables.Find(name) != nullptr) return 0;
  g_Variables.SetInt(name, value);
  return 0;
}

void SavePageVariables() {
  // Cleared first, or names no longer in g_Variables would stay in the copy.
  g_PageVariables.Clear();
  g_Variables.ForEach([](const Variable& variable) { g_PageVariables.SetInt(variable.name.get(), variable.value); });
}

void ClearPageVariables() { g_PageVariables.Clear(); }
