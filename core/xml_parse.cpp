/*
 * Runs the parser with a tree builder as its handler; a syntax error discards the partly built
 * tree.
 */
#include "core/xml_parse.h"

#include "core/xml_parser.h"
#include "core/xml_tree_builder.h"

std::unique_ptr<XmlNode> XmlParse(const char* text, size_t length, int flags) {
  XmlTreeBuilder builder;
  XmlParser parser(text, length, flags);
  if (parser.Parse(builder) == XmlResult::kSyntaxError) return nullptr;
  return builder.TakeRoot();
}
