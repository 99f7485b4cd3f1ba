#pragma once

#include <string>
#include <string_view>

// Loose-file names as the game gives them: Shift-JIS, upper-cased by the script, with "\" or "/" between
// folders. Thread-safe: it keeps no state, so the sound thread may resolve while the main thread does.
namespace host {

// The path on disk of the regular file that name names below folder (joined as folder/name), or an empty
// string when there is none. "\" and "/" both separate (a Shift-JIS trail byte 0x5C does not); each
// component is matched as spelled, in CP932 and then in UTF-8, and else without regard to ASCII case (the
// first such name in byte order wins). A name that could leave the folder (a ".." component, a leading
// separator, a drive letter, a NUL) names nothing.
std::string ResolveFileName(std::string_view folder, std::string_view name);

}  // namespace host
