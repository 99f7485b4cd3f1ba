#pragma once

#include <memory>

// The whole text of a script file of g_ScriptArchive with a NUL after it. Throws ExceptionHandle "Script: file
// not found '%s'" when the archive holds no such entry or it cannot be loaded.
std::unique_ptr<char[]> LoadScriptFile(const char* name);
