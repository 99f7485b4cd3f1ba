#pragma once

#include <string>

// One attribute of an element, Shift-JIS bytes as they stood in the document (entities replaced).
struct XmlAttribute {
  std::string name;
  std::string value;
};
