#pragma once

#include <string>

// Formats printf-style into a new string, which replaces out; answers out.
std::string& FormatString(std::string& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
