#pragma once

#include <string>
#include <string_view>

// The program's command line as one Shift-JIS text: its full path, then every argument, each quoted so that
// the program's command-line reader (blanks and tabs separate; "..." groups; \" is a quote) splits the text
// back into exactly those arguments.
namespace host {

// Called once by main with its arguments (UTF-8, as the system gives them); argv[0] is replaced by the path.
void SetProgramArguments(int argc, const char* const* argv);
std::string GetCommandLine();
// Test seam: while set, GetCommandLine answers this text as it stands; null goes back to the real one.
void OverrideCommandLine(const char* line);

// The running program's full path, and its directory with the final "/" (Shift-JIS).
std::string ProgramPath();
std::string ProgramDirectory();

// One argument as it stands in the command line.
std::string QuoteArgument(std::string_view argument);

}  // namespace host
