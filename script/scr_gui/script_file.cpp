/*
 * Loads a script's text from g_ScriptArchive into a buffer sized from the entry; an absent entry
 * and a load that throws ExceptionHandle both end at the one throw after the try block.
 */
#include "script/scr_gui/script_file.h"

#include <cstdint>

#include "core/archive_loading.h"
#include "core/exception_handle.h"
#include "game/archives.h"
#include "script/script_util.h"

std::unique_ptr<char[]> LoadScriptFile(const char* name) {
  try {
    if (ScriptFileExists(g_ScriptArchive, name, nullptr, 0)) {
      const uint64_t size = ArchiveSelect(g_ScriptArchive, name);
      ArchiveDeselect(g_ScriptArchive);
      // The extra byte is for the closing NUL.
      std::unique_ptr<char[]> text(new char[size + 1]);
      ArchiveLoadText(g_ScriptArchive, name, text.get(), size + 1, nullptr);
      return text;
    }
  } catch (const ExceptionHandle&) {
    // A missing or unreadable entry is reported as the script's.
  }
  throw ExceptionHandle().SetSource("script/scr_gui", __LINE__).Format(0, nullptr, "Script: file not found '%s'", name);
}
