#pragma once

#include <string>
#include <vector>

#include "core/xml_attribute.h"

class XmlParser;

// What an XmlParser reports, in document order. Each callback answers true to go on, false to stop the parse
// (the parser then answers XmlResult::kStopped). The handler object carries its own data.
class XmlHandler {
 public:
  virtual ~XmlHandler() = default;

  // Once, before the first character.
  virtual bool StartDocument(XmlParser& parser) = 0;
  // The text gathered before a "<" (once a start tag has been read), and the content of each CDATA section.
  virtual bool Text(XmlParser& parser, const std::string& text) = 0;
  // At the ">" of a start tag, or the "/>" of an empty-element tag.
  virtual bool StartElement(XmlParser& parser, const std::string& name,
                            const std::vector<XmlAttribute>& attributes) = 0;
  // At an end tag, and right after StartElement for an empty-element tag.
  virtual bool EndElement(XmlParser& parser, const std::string& name) = 0;
  // The whole construct of a comment ("<!--" ... "-->") or a processing instruction ("<?" ... ">").
  virtual bool Comment(XmlParser& parser, const std::string& text) = 0;
};
