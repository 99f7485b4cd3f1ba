/*
 * Takes the program folder from the first command-line token without a leading "-"; when there is
 * none, g_ProgramDir keeps its earlier value.
 */
#include "game/program_paths.h"

#include "core/path.h"
#include "game/main_window.h"
#include "platform/arg_reader.h"

std::string g_CommandLine;
std::string g_ProgramDir;
std::string g_IniPath;

void MainWindow::GetProgramPath(const char* command_line) {
  ArgReader reader(command_line);
  while (const char* token = reader.Next()) {
    if (token[0] == '-') continue;
    g_ProgramDir = RebuildPath(token, nullptr, nullptr, "", "");
    return;
  }
}
