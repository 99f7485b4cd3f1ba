/*
 * Parses short texts into node trees and compares each tree, written out as one line, with an
 * expected string. DumpParse joins the steps: it calls XmlParse, turns a null result into the word
 * null and hands a root to Dump, which recurses through the children. Two tables cover accepted
 * and malformed texts; the last test asks a parsed tree directly for children, attributes and
 * text.
 */
#include "core/xml_parse.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

using namespace std::literals;

namespace {

// a[x=1;y=2](b,"text"): name, attributes, children; texts in quotes. Checks every parent link on the way.
std::string Dump(const XmlNode& node) {
  // Text nodes end the recursion. Quotes inside the text are not escaped, so expected strings
  // carry them bare.
  if (node.type() == XmlNodeType::kText) return '"' + node.text() + '"';
  std::string out = node.name();
  for (size_t i = 0; i < node.attributes().size(); ++i)
    out += (i == 0 ? "[" : ";") + node.attributes()[i].name + "=" + node.attributes()[i].value;
  if (!node.attributes().empty()) out += "]";
  for (size_t i = 0; i < node.children().size(); ++i) {
    EXPECT_EQ(node.children()[i]->parent(), &node);
    // The first child opens the parenthesis and later ones bring a comma; a node without children
    // prints neither, so <a/> is just a.
    out += (i == 0 ? "(" : ",") + Dump(*node.children()[i]);
  }
  if (!node.children().empty()) out += ")";
  return out;
}

// An element named null without attributes or children would print like a failed parse, so no case
// uses that name.
std::string DumpParse(std::string_view text, int flags) {
  const std::unique_ptr<XmlNode> root = XmlParse(text.data(), text.size(), flags);
  if (root == nullptr) return "null";
  EXPECT_EQ(root->parent(), nullptr);
  return Dump(*root);
}

TEST(XmlParse, BuildsTheTreeOfAWellFormedText) {
  // Several rules meet here: the second e is ignored, the declared lt does not replace the
  // predefined one, and f holds references that are replaced in turn, so &f; becomes one-one<.
  const std::string_view doctype =
      "<!DOCTYPE d [\n"
      "  <!ENTITY e \"one\">\n"
      "  <!ENTITY e 'two'>\n"
      "  <!ENTITY lt 'x'>\n"
      "  <!ENTITY f '&e;-&e;&lt;'>\n"
      "  <!-- a note -->\n"
      "]>\n";
  // A named string, because the table keeps only a view of it, which would dangle if it pointed
  // into a temporary.
  const std::string with_doctype = std::string(doctype) + "<a>&e;&lt;|&f;</a>";
  struct Case {
    // A view rather than a pointer, so that a text can hold a NUL. The sv case is 7 bytes long,
    // and its unfinished <b would fail the parse if it were read; through a plain pointer the case
    // would shrink to <a/> and show nothing.
    std::string_view text;
    // 1 trims the blanks around each line, 0 keeps them; blank lines vanish either way.
    int flags;
    // Some errors are tolerated rather than refused: </c> closes b, and each of the four unknown
    // references becomes a single ?.
    const char* expected;
    const char* what;
  } const cases[] = {
      {"<a>\n  one  \n\n  two</a>", 1, "a(\"one\ntwo\")", "trimmed lines joined by line feeds"},
      {"<a>\n  one  \n\n  two</a>", 0, "a(\"  one  \n  two\")", "untrimmed: blank lines dropped, others whole"},
      {"<a>\r\none\r\ntwo\r</a>", 1, "a(\"one\ntwo\r\")", "CR LF reads as LF; a lone CR stays"},
      {"<a> \x81\x20</a>", 1, "a(\"\x81\x20\")", "a trail byte 0x20 is not trimmed"},
      {"<a x='1' y=\"2\"/>", 1, "a[x=1;y=2]", "either quote; empty-element tag"},
      {"<a x = \"it's\"  y='say \"hi\"' >t</a>", 1, "a[x=it's;y=say \"hi\"](\"t\")", "blanks around =; other quote inside"},
      {"<a x='&lt;&q;&amp;'/>", 1, "a[x=<?&]", "entities in attribute values"},
      {"<a>&lt;&gt;&amp;&quot;&apos;</a>", 1, "a(\"<>&\"'\")", "the five predefined entities"},
      {"<a>&nbsp;&#65;&#x41;&;</a>", 1, "a(\"????\")", "undeclared and numeric references"},
      {with_doctype, 1, "a(\"one<|one-one<\")", "DOCTYPE: first declaration wins"},
      {"<!DOCTYPE a SYSTEM \"a.dtd\"><a/>", 1, "a", "DOCTYPE without internal subset is skipped"},
      {"<a><![CDATA[x]y]]]></a>", 1, "a(\"x]y]\")", "CDATA keeps a ] not starting ]]>"},
      {"<a>p<![CDATA[ <b>&amp; ]]>q</a>", 1, "a(\"p\",\" <b>& \",\"q\")", "CDATA: markup kept, entities replaced"},
      {"<a><b></c>x</a>", 1, "a(b,\"x\")", "an end tag of another name closes the open element"},
      {"<?xml version='1.0'?><!-- c --><a><!-- -- > --><?pi?></a>", 1, "a", "comments and instructions"},
      {"<a><!----></a>", 1, "a", "an empty comment"},
      {"x<a>y</a>z", 1, "a(\"y\")", "text outside every element is dropped"},
      {"<a><b/></a><c/>", 1, "c", "a later top-level element replaces the root"},
      {"<表 名='値'>文字</表>", 1, "表[名=値](\"文字\")", "Shift-JIS names and text"},
      {"<r:x_1 A='1' a='2'/>", 1, "r:x_1[A=1;a=2]", "name characters, case kept"},
      {"<a/>\0<b"sv, 1, "a", "a NUL ends the text"},
      {"<a/>\x81", 1, "a", "a lead byte at the end stands alone"},
      {"", 1, "null", "empty text"},
      {"text only", 1, "null", "no element"},
      {"<!-- only --><?pi?>", 1, "null", "only a comment and an instruction"},
  };
  for (const Case& c : cases) EXPECT_EQ(DumpParse(c.text, c.flags), c.expected) << c.what;
}

TEST(XmlParse, AnswersNullForEveryMalformedText) {
  // A text fails as a whole, whatever was read before the error: <a><b></b> has a finished b, yet
  // the answer is null because a is still open. In <a-b/> the element name ends after a, and what
  // follows is no valid attribute.
  struct Case {
    const char* text;
    const char* what;
  } const cases[] = {
      {"<a>", "an element open at the end"},
      {"<a><b></b>", "the root open at the end, a tree built"},
      {"</x><a>", "an end tag with no element open"},
      {"<a></a></a>", "one end tag too many"},
      {"<a", "cut in a start tag"},
      {"<a x='1'", "cut after an attribute"},
      {"<a x='1", "cut in an attribute value"},
      {"<a>&lt", "cut in an entity name"},
      {"<a x='&lt", "cut in an entity name of a value"},
      {"<a x='1\n2'/>", "an attribute value over a line break"},
      {"<a-b/>", "a hyphen ends a name: attribute without ="},
      {"<a x/>", "attribute without ="},
      {"<a x=1/>", "unquoted value"},
      {"<a/ >", "/ not followed by >"},
      {"<>", "empty element name"},
      {"<a></>", "empty end tag name"},
      {"<a></a >", "blank before > of an end tag"},
      {"<a></a", "cut in an end tag"},
      {"<!-- open", "unterminated comment"},
      {"<!- x -->", "<!- without a second -"},
      {"<?pi", "unterminated instruction"},
      {"<a><![CDATA[x]]</a>", "unterminated CDATA"},
      {"<a><![CDAT[x]]></a>", "not CDATA"},
      {"<a><![CDATA x]]></a>", "CDATA without ["},
      {"<!>", "empty declaration name"},
      {"<!ELEMENT a ANY><a/>", "an unsupported declaration"},
      {"<!DOCTYPE>", "DOCTYPE without a name"},
      {"<!DOCTYPE a", "DOCTYPE cut before >"},
      {"<!DOCTYPE a [", "DOCTYPE subset cut"},
      {"<!DOCTYPE a [<!ENTITY e 'x'", "ENTITY cut"},
      {"<!DOCTYPE a [<!ENTITY e x>]><a/>", "ENTITY unquoted"},
      {"<!DOCTYPE a [<!ENTITY 'x'>]><a/>", "ENTITY without a name"},
      {"<!DOCTYPE a [<!ENTITY e 'x' y>]><a/>", "ENTITY with more than a value"},
      {"<!DOCTYPE a [<!ATTLIST a b CDATA>]><a/>", "another declaration in the subset"},
      {"<!DOCTYPE a [x]><a/>", "text in the subset"},
      {"<!DOCTYPE a [] x><a/>", "] not followed by >"},
      {"<!DOCTYPE a [<!-- c", "subset comment cut"},
  };
  for (const Case& c : cases) EXPECT_EQ(DumpParse(c.text, 1), "null") << c.what;
}

TEST(XmlNode, QueriesFindByExactNameInDocumentOrder) {
  const std::string_view text = "<r><item id='1' id='2' ID='x'/>one<item id='3'>in</item><other/><![CDATA[two]]></r>";
  const std::unique_ptr<XmlNode> root = XmlParse(text.data(), text.size(), 1);
  ASSERT_NE(root, nullptr);

  const XmlNode* first = root->GetChild("item");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(first->GetAttribute("id"), nullptr);
  // The tag repeats id and the first one is found; ID is a separate attribute because case counts.
  EXPECT_EQ(first->GetAttribute("id")->value, "1");
  EXPECT_EQ(first->GetAttribute("ID")->value, "x");
  EXPECT_EQ(first->GetAttribute("Id"), nullptr);
  EXPECT_EQ(root->GetChild("ITEM"), nullptr);
  EXPECT_EQ(root->GetChild("none"), nullptr);

  const std::vector<const XmlNode*> items = root->GetChildren("item");
  ASSERT_EQ(items.size(), 2u);
  // The same pointer as from GetChild: both queries answer nodes of the tree itself, not copies.
  EXPECT_EQ(items[0], first);
  EXPECT_EQ(items[1]->GetAttribute("id")->value, "3");
  EXPECT_TRUE(root->GetChildren("none").empty());

  // CDATA counts as text here, and the pieces are joined with nothing between them.
  EXPECT_EQ(root->GetText(), "onetwo");  // text children joined, the child element's text not among them
  EXPECT_EQ(items[1]->GetText(), "in");
  EXPECT_EQ(first->GetText(), "");
}

}  // namespace
