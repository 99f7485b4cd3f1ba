#pragma once

#include <string>
#include <string_view>

// The program's text is Shift-JIS (code page 932); the host's (GTK, stderr, file names) is UTF-8. These
// convert at that edge. A byte sequence that has no counterpart becomes "?"; they never fail.
namespace host {

std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);

}  // namespace host
