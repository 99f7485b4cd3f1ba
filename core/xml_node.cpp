/*
 * Builds and searches a tree in which each node owns its children through unique_ptr and points
 * back to its parent with a plain pointer. Nodes come from the two factories and are linked by
 * AppendChild. The lookups go through direct children only and answer pointers that the tree still
 * owns, so these die with it.
 */
#include "core/xml_node.h"

#include <utility>

std::unique_ptr<XmlNode> XmlNode::MakeElement(std::string name, std::vector<XmlAttribute> attributes) {
  std::unique_ptr<XmlNode> node(new XmlNode(XmlNodeType::kElement));
  node->name_ = std::move(name);
  node->attributes_ = std::move(attributes);
  return node;
}

std::unique_ptr<XmlNode> XmlNode::MakeText(std::string text) {
  std::unique_ptr<XmlNode> node(new XmlNode(XmlNodeType::kText));
  node->text_ = std::move(text);
  return node;
}

XmlNode::~XmlNode() {
  // Each node is emptied of its children before it dies, so every destructor below runs one level deep.
  std::vector<std::unique_ptr<XmlNode>> pending = std::move(children_);
  while (!pending.empty()) {
    // This node dies at the end of the pass, after its children have moved to pending; a chain of
    // any depth therefore costs heap space, not stack.
    std::unique_ptr<XmlNode> node = std::move(pending.back());
    pending.pop_back();
    for (std::unique_ptr<XmlNode>& child : node->children_) pending.push_back(std::move(child));
    node->children_.clear();
  }
}

XmlNode* XmlNode::AppendChild(std::unique_ptr<XmlNode> child) {
  // The child must not be null. Its parent pointer holds no ownership and is good only while this
  // node lives.
  child->parent_ = this;
  children_.push_back(std::move(child));
  return children_.back().get();
}

const XmlAttribute* XmlNode::GetAttribute(std::string_view name) const {
  for (const XmlAttribute& attribute : attributes_)
    if (attribute.name == name) return &attribute;
  return nullptr;
}

const XmlNode* XmlNode::GetChild(std::string_view name) const {
  for (const std::unique_ptr<XmlNode>& child : children_)
    if (child->name_ == name) return child.get();
  return nullptr;
}

std::vector<const XmlNode*> XmlNode::GetChildren(std::string_view name) const {
  std::vector<const XmlNode*> found;
  for (const std::unique_ptr<XmlNode>& child : children_)
    if (child->name_ == name) found.push_back(child.get());
  return found;
}

std::string XmlNode::GetText() const {
  std::string joined;
  // Text inside child elements is not included.
  for (const std::unique_ptr<XmlNode>& child : children_)
    if (child->type_ == XmlNodeType::kText) joined += child->text_;
  return joined;
}
