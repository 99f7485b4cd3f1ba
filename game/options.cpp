#include "game/program_options.h"

#include <cctype>

#include "core/path.h"
#include "game/game_settings.h"
#include "game/main_window.h"
#include "game/program_paths.h"
#include "host/encoding.h"
#include "platform/arg_reader.h"

int32_t g_SelectDriver = 0;
int32_t g_UseArchives = 0;
int32_t g_DebugMode = 0;
int32_t g_NoMmx = 0;
int32_t g_SoundEnabled = 1;

// The option letter is the token's second character, in either case; what follows it is ignored but for the
// "2" of "-D2". Later tokens without "-" are ignored.
void MainWindow::ParseOptions(const char* command_line) {
  g_DebugMode = 0;
  bool path_seen = false;
  ArgReader reader(command_line);
  while (const char* token = reader.Next()) {
    if (token[0] != '-') {
      if (!path_seen) g_ProgramDir = RebuildPath(token, nullptr, nullptr, "", "");
      path_seen = true;
      continue;
    }
    if (token[1] == '-') {
      if (host::EqualIgnoringAsciiCase(token + 2, "SELDRIVER")) g_SelectDriver = 1;
      continue;
    }
    switch (std::toupper(static_cast<unsigned char>(token[1]))) {
      case 'A':
        g_UseArchives = 1;
        break;
      case 'D':
        g_DebugMode = token[2] == '2' ? 2 : 1;
        break;
      case 'M':
        g_NoMmx = 1;
        break;
      case 'S':
        g_SoundEnabled = 0;
        break;
      case 'W':
        g_Settings.full_screen = 0;
        break;
      default:
        break;
    }
  }
}
