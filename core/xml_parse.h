#pragma once

#include <cstddef>
#include <memory>

#include "core/xml_node.h"

// Parses Shift-JIS XML text (length bytes, or up to a NUL) into a tree. flags bit 0 trims the lines of text
// (XmlParser::kTrimLines; the game always passes 1). Answers the root element, or null on a syntax error or
// when the text holds no element.
std::unique_ptr<XmlNode> XmlParse(const char* text, size_t length, int flags);
