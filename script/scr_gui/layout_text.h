#pragma once

#include <string>
#include <string_view>
#include <vector>

class XmlNode;

// The formats of the attribute texts of "config.xml".

// Scans count decimal integers separated by single commas, as "%d,%d,..." does: blanks may stand before each
// number, nothing else; a number beyond the range of int is clamped. Stores each number as it is read, so
// the values after the first that does not scan keep what they held. Answers how many were stored.
int ScanIntList(const char* text, int* values, int count);

// The same for an attribute of the element; an absent attribute stores nothing.
int ScanLayoutInts(const XmlNode& element, const char* attribute, int* values, int count);

// The pieces of the text between commas, in order, empty pieces included: a text without a comma is one
// piece, so the list is never empty.
std::vector<std::string> SplitCommaList(std::string_view text);
