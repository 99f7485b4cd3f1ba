#pragma once

#include <string_view>

// The text of resources/sorvind.res, built into the program: what host::Module reads its menus,
// accelerator tables and dialog templates from.
std::string_view ProgramResourceText();
