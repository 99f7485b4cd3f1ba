// Inputs built to exhaust memory or the stack, or to read past the text: each must end fast and cleanly.
#include "core/xml_parse.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "core/xml_parser.h"

namespace {

std::unique_ptr<XmlNode> Parse(const std::string& text) { return XmlParse(text.data(), text.size(), 1); }

std::string Repeat(const std::string& piece, size_t count) {
  std::string out;
  out.reserve(piece.size() * count);
  for (size_t i = 0; i < count; ++i) out += piece;
  return out;
}

TEST(XmlHostile, EntityExpansionIsCapped) {
  // Ten declarations, each ten times the last: 10^10 bytes if nothing stopped it.
  std::string laughs = "<!DOCTYPE a [<!ENTITY e0 'xxxxxxxxxx'>";
  for (int i = 1; i < 10; ++i)
    laughs += "<!ENTITY e" + std::to_string(i) + " '" + Repeat("&e" + std::to_string(i - 1) + ";", 10) + "'>";
  laughs += "]><a>&e9;</a>";
  EXPECT_EQ(Parse(laughs), nullptr);

  const size_t cap = XmlParser::kMaxEntityText;
  const auto with_entity = [](size_t size, size_t references) {
    return "<!DOCTYPE a [<!ENTITY e '" + std::string(size, 'x') + "'>]><a v='&e;'>" + Repeat("&e;", references) +
           "</a>";
  };
  EXPECT_NE(Parse(with_entity(cap, 0)), nullptr) << "a replacement text of the cap";
  EXPECT_EQ(Parse(with_entity(cap + 1, 0)), nullptr) << "one byte over";

  // The attribute's reference counts too: 1 + 255 references of 64 KiB make 16 MiB.
  const size_t total = XmlParser::kMaxExpansion / cap;
  const std::unique_ptr<XmlNode> full = Parse(with_entity(cap, total - 1));
  ASSERT_NE(full, nullptr) << "expansion of the cap";
  EXPECT_EQ(full->GetText().size(), XmlParser::kMaxExpansion - cap);
  EXPECT_EQ(Parse(with_entity(cap, total)), nullptr) << "one reference over";
}

TEST(XmlHostile, DeepNestingIsFreedWithoutRecursion) {
  const size_t depth = 100000;
  const std::string open = Repeat("<a>", depth);
  const std::unique_ptr<XmlNode> closed = Parse(open + Repeat("</a>", depth));
  ASSERT_NE(closed, nullptr);
  EXPECT_EQ(closed->children().size(), 1u);
  EXPECT_EQ(Parse(open), nullptr);  // the tree built so far is freed
}

TEST(XmlHostile, ALeadByteAtTheEndIsNeverReadPast) {
  struct Case {
    const char* text;
    bool parses;
  } const cases[] = {
      {"<a/>\x81", true}, {"<a>\x81", false},        {"<\x81", false},         {"<a\x81", false},
      {"<a x='\x81", false}, {"<a>&\x81", false},    {"<!--\x81", false},      {"<?\x81", false},
      {"<![CDATA[\x81", false}, {"<!DOCTYPE \x81", false}, {"<!DOCTYPE a [<!ENTITY e '\x81", false},
  };
  for (const Case& c : cases) {
    // Exactly the text's bytes, no NUL after them: a read past the end is caught by the sanitizer.
    const size_t length = std::strlen(c.text);
    const std::unique_ptr<char[]> exact(new char[length]);
    std::memcpy(exact.get(), c.text, length);
    EXPECT_EQ(XmlParse(exact.get(), length, 1) != nullptr, c.parses) << c.text;
  }
}

}  // namespace
