#pragma once

#include <string>

// The process command line with " " and the "Options" setting after it.
extern std::string g_CommandLine;
// The drive and folder of the program, with its final separator: the current folder of the run.
extern std::string g_ProgramDir;
// g_ProgramDir followed by "\sorvind.ini".
extern std::string g_IniPath;
