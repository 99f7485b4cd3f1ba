#pragma once

#include <string>

// The settings in section "SORVIND" of the settings file.

// Reads every setting into g_Settings and the setting globals, key by key: a key that is missing gives its
// default text, one that is there with an empty value the same. Answers the text of "Options", which is
// only read.
std::string ReadSettings(const char* ini_path);

// Writes every setting but "Options" back, in the order they are read; failures are not reported.
void WriteSettings(const char* ini_path);

// "ArchiveScramble", only read: the pack index scramble table the packs were made with, as 272 hexadecimal
// digits (the 24, 32 and 16 entry bytes, then the 64 name-block bytes). Without the key the built-in table
// stays; a value that does not give exactly the table leaves it too, with a trace line. Read before any pack
// opens.
void ReadArchiveScramble(const char* ini_path);
