#pragma once

#include <cstdint>

// The texts of TextScript::ScriptError codes 0 to 15.
constexpr int32_t kScriptErrorCount = 16;
extern const char* const ScriptErrorTable[kScriptErrorCount];

// ScriptErrorTable[code], or the text of code 0 for a code outside the table.
const char* ScriptErrorText(int32_t code);
