#pragma once

#include <string>
#include <string_view>

// Paths as the program spells them, Shift-JIS with "\" or "/" between folders, as the file system names
// them.
namespace host {

// The spelling under which the name exists: as given, or else in UTF-8. A name that exists in neither is
// taken in UTF-8, the spelling new files get.
std::string ExistingSpelling(const std::string& name);

// The path with every "\" that is not the trail byte of a double-byte character turned into "/".
std::string ForwardSlashes(std::string_view path);

// ExistingSpelling of ForwardSlashes: the name to hand the file system.
std::string NativePath(std::string_view path);

}  // namespace host
