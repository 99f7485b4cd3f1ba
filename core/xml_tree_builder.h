#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/xml_handler.h"
#include "core/xml_node.h"

// The handler that turns a parse into a tree: elements nest under the innermost open element, texts become
// text children of it (texts outside every element are dropped), a later top-level element replaces the root.
class XmlTreeBuilder : public XmlHandler {
 public:
  bool StartDocument(XmlParser& parser) override;
  bool Text(XmlParser& parser, const std::string& text) override;
  bool StartElement(XmlParser& parser, const std::string& name,
                    const std::vector<XmlAttribute>& attributes) override;
  bool EndElement(XmlParser& parser, const std::string& name) override;
  bool Comment(XmlParser& parser, const std::string& text) override;

  std::unique_ptr<XmlNode> TakeRoot() { return std::move(root_); }

 private:
  std::unique_ptr<XmlNode> root_;
  std::vector<XmlNode*> open_;  // innermost last
};
