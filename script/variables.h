#pragma once

#include <cstdint>

#include "script/variable_table.h"

// The live variables, and the copy taken at the start of the current page (what a save file stores).
extern VariableTable g_Variables;
extern VariableTable g_PageVariables;

// v = v x 10 + byte - 48 over every byte (as a signed byte), wrapping modulo 2^32: no sign, no check.
int32_t ParseNumber(const char* text);

// A text that begins with a digit is a number; else the value of the variable of that name, else
// default_value.
int32_t GetValue(const char* text, int32_t default_value);

// Creates the variable in g_Variables with the value unless the name is empty, begins with a digit, or is
// there already. Answers 0.
int DeclareVariable(const char* name, int32_t value);

// g_PageVariables becomes a copy of g_Variables.
void SavePageVariables();
void ClearPageVariables();
