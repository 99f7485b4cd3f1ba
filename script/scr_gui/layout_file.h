#pragma once

#include <memory>

#include "core/xml_node.h"

// "config.xml" from the script archive, parsed afresh: the root element, whose children are the sections
// ("system", "cgalbum", "sceneplay"). A missing entry throws the archive's "File not found" error; a text
// that does not parse throws too, as nothing of it can be read.
std::unique_ptr<XmlNode> LoadLayoutFile();
