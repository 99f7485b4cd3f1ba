#pragma once

#include <string>

// Where the data are: "./" when "system.saf" is in the program's folder, else "../data/".
extern std::string g_DataDir;
