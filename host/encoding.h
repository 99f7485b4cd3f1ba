#pragma once

#include <string>
#include <string_view>

// The program's text is Shift-JIS (code page 932); the host's (GTK, stderr, file names) is UTF-8. These
// convert at that edge. A byte sequence that has no counterpart becomes "?"; they never fail.
namespace host {

std::string Cp932ToUtf8(std::string_view cp932);
std::string Utf8ToCp932(std::string_view utf8);

// A byte that starts a double-byte character (its trail byte may be any value).
inline bool IsCp932LeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
// The longest prefix of at most `limit` bytes that does not split a double-byte character.
size_t Cp932FitLength(std::string_view text, size_t limit);

// Every byte below 0x80: the same text in Shift-JIS and UTF-8.
bool IsAscii(std::string_view text);

// Equal but for the case of ASCII letters. Double-byte Shift-JIS characters compare exactly (their trail
// bytes may look like letters); UTF-8 bytes of non-ASCII characters are never letters, so this serves both.
bool EqualIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace host
