#include "core/xml_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/xml_handler.h"

namespace {

// Logs every callback as one line; answers false at the first callback of the kind named by stop_at.
class LogHandler : public XmlHandler {
 public:
  explicit LogHandler(std::string stop_at = "") : stop_at_(std::move(stop_at)) {}

  bool StartDocument(XmlParser&) override { return Log("document", ""); }
  bool Text(XmlParser&, const std::string& text) override { return Log("text", text); }
  bool StartElement(XmlParser&, const std::string& name, const std::vector<XmlAttribute>& attributes) override {
    std::string line = name;
    for (const XmlAttribute& attribute : attributes) line += " " + attribute.name + "=" + attribute.value;
    return Log("start", line);
  }
  bool EndElement(XmlParser&, const std::string& name) override { return Log("end", name); }
  bool Comment(XmlParser&, const std::string& text) override { return Log("comment", text); }

  std::vector<std::string> log;

 private:
  bool Log(const std::string& kind, const std::string& what) {
    log.push_back(kind + " " + what);
    return kind != stop_at_;
  }

  std::string stop_at_;
};

const std::string kDocument =
    "<?pi x?><![CDATA[c]]>pre<!-- c --><a x='1'>t<b/></a>post<z/>";

TEST(XmlParser, ReportsEveryConstructInDocumentOrder) {
  LogHandler handler;
  XmlParser parser(kDocument.data(), kDocument.size(), XmlParser::kTrimLines);
  EXPECT_EQ(parser.Parse(handler), XmlResult::kDone);
  const std::vector<std::string> expected = {
      "document ",
      "comment <?pi x?>",
      "text c",  // CDATA is reported before any element; "pre" is not
      "comment <!-- c -->",
      "start a x=1",
      "text t",
      "start b",
      "end b",
      "end a",
      "text post",  // text after the root is reported once a start tag was read
      "start z",
      "end z",
  };
  EXPECT_EQ(handler.log, expected);
}

TEST(XmlParser, ACallbackAnsweringFalseStopsTheParse) {
  struct Case {
    const char* stop_at;
    size_t events;  // logged up to and including the one that answered false
  } const cases[] = {
      {"document", 1}, {"comment", 2}, {"text", 3}, {"start", 5}, {"end", 8},
  };
  for (const Case& c : cases) {
    LogHandler handler(c.stop_at);
    XmlParser parser(kDocument.data(), kDocument.size(), XmlParser::kTrimLines);
    EXPECT_EQ(parser.Parse(handler), XmlResult::kStopped) << c.stop_at;
    EXPECT_EQ(handler.log.size(), c.events) << c.stop_at;
  }
  LogHandler handler;
  XmlParser parser("<a>", 3, 0);
  EXPECT_EQ(parser.Parse(handler), XmlResult::kSyntaxError);
}

}  // namespace
