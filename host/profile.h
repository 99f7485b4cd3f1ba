#pragma once

#include <cstddef>

// Settings files: Shift-JIS text of lines ending in CR LF or LF, where "[section]" opens a section and
// "key=value" sets a key in it. Section and key names compare without regard to ASCII case; blanks and tabs
// around names and values do not count; the first section and the first key of a name win; a line
// beginning with ";" is a comment. Paths are spelled as the program spells them (host/native_path.h). Files
// larger than kMaxProfileSize are not read, and not written over.
namespace host {

constexpr size_t kMaxProfileSize = 1 << 20;

// Copies the key's value into buffer (capacity bytes, its NUL included), cut on a character boundary; a key
// that is not there (nor its section, nor a readable file) gives the fallback in its place. Answers the bytes
// stored without the NUL, so a key that is there with an empty value answers 0.
size_t GetProfileString(const char* path, const char* section, const char* key, const char* fallback, char* buffer,
                        size_t capacity);

// Sets the key: its line is rewritten, or a line is added after the last setting of its section, or the
// section is added at the end of the file, which is made when there is none. Every other line stays as it
// was. A value ends at its first line break. The new file replaces the old one in one step, so that a reader
// (or a program that ends meanwhile) finds one or the other whole; false when it cannot be made.
bool WriteProfileString(const char* path, const char* section, const char* key, const char* value);

}  // namespace host
