#include "core/xml_tree_builder.h"

bool XmlTreeBuilder::StartDocument(XmlParser&) { return true; }

bool XmlTreeBuilder::Text(XmlParser&, const std::string& text) {
  if (!open_.empty()) open_.back()->AppendChild(XmlNode::MakeText(text));
  return true;
}

bool XmlTreeBuilder::StartElement(XmlParser&, const std::string& name, const std::vector<XmlAttribute>& attributes) {
  std::unique_ptr<XmlNode> node = XmlNode::MakeElement(name, attributes);
  if (!open_.empty()) {
    open_.push_back(open_.back()->AppendChild(std::move(node)));
    return true;
  }
  root_ = std::move(node);  // frees an earlier top-level element
  open_.push_back(root_.get());
  return true;
}

bool XmlTreeBuilder::EndElement(XmlParser&, const std::string&) {
  // The name is not matched: an end tag closes whatever element is open.
  if (!open_.empty()) open_.pop_back();
  return true;
}

bool XmlTreeBuilder::Comment(XmlParser&, const std::string&) { return true; }
