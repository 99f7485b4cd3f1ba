#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/xml_attribute.h"

enum class XmlNodeType { kElement = 0, kText = 1 };

// One node of a parsed document: an element with its attributes and children, or a text. A node owns its
// children; names compare byte for byte, with regard to case.
class XmlNode {
 public:
  static std::unique_ptr<XmlNode> MakeElement(std::string name, std::vector<XmlAttribute> attributes);
  static std::unique_ptr<XmlNode> MakeText(std::string text);

  // Frees the whole subtree without recursion, so a deeply nested document cannot exhaust the stack.
  ~XmlNode();
  XmlNode(const XmlNode&) = delete;
  XmlNode& operator=(const XmlNode&) = delete;

  XmlNode* parent() const { return parent_; }
  XmlNodeType type() const { return type_; }
  const std::string& name() const { return name_; }
  const std::vector<XmlAttribute>& attributes() const { return attributes_; }
  const std::vector<std::unique_ptr<XmlNode>>& children() const { return children_; }
  const std::string& text() const { return text_; }

  // Takes the child, makes this node its parent, answers it.
  XmlNode* AppendChild(std::unique_ptr<XmlNode> child);

  // The first attribute with exactly this name, or null.
  const XmlAttribute* GetAttribute(std::string_view name) const;
  // The first child with this name, or null. Text children have empty names.
  const XmlNode* GetChild(std::string_view name) const;
  // Every child with this name, in document order.
  std::vector<const XmlNode*> GetChildren(std::string_view name) const;
  // The texts of the text children joined in order, nothing between them.
  std::string GetText() const;

 private:
  explicit XmlNode(XmlNodeType type) : type_(type) {}

  XmlNode* parent_ = nullptr;
  XmlNodeType type_ = XmlNodeType::kElement;
  std::string name_;
  std::vector<XmlAttribute> attributes_;
  std::vector<std::unique_ptr<XmlNode>> children_;
  std::string text_;
};
