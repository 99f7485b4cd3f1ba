#pragma once

// Folders. Paths are spelled as the program spells them (host/native_path.h).
namespace host {

// Makes the folder the current one; false (nothing changed) when it is not a folder that can be entered.
bool SetCurrentDirectory(const char* path);

// Makes a folder; true when it was made or a folder of that name was there already.
bool CreateDirectory(const char* path);

}  // namespace host
