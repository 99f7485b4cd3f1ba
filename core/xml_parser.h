#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

class XmlHandler;

enum class XmlResult {
  kDone = 0,         // the input ended with every element closed
  kStopped = 1,      // a callback answered false
  kSyntaxError = 2,  // a malformed construct (or entities expanded past their caps)
};

// One pass over Shift-JIS XML text, reporting to an XmlHandler. It reads elements, attributes in either quote,
// the five predefined entities and those of an internal DOCTYPE subset, comments, processing instructions and
// CDATA sections. It validates nothing and reports no position. The text ends at its length or at a NUL.
class XmlParser {
 public:
  // flags bit 0: trim blanks, tabs and line feeds off both ends of each line of text and join the non-empty
  // lines with line feeds; clear, keep every line that holds more than blanks as it stands.
  static constexpr int kTrimLines = 1;
  // Entity values are expanded when declared, so each declaration could multiply the last: one replacement
  // text, and all the bytes that references bring in over the parse, are capped.
  static constexpr size_t kMaxEntityText = 64 * 1024;
  static constexpr size_t kMaxExpansion = 16 * 1024 * 1024;

  XmlParser(const char* text, size_t length, int flags);

  XmlResult Parse(XmlHandler& handler);

 private:
  enum class Step { kGoOn, kStopped, kSyntaxError };

  int Next();
  void Unget(int c) { pushed_.push_back(c); }
  void SkipBlanks();
  std::string ReadName();
  bool ReadValue(int quote, size_t limit, std::string& out);
  bool AppendReference(std::string& out);
  void EndLine(std::string& line, std::string& text, bool at_line_feed) const;

  Step Tag(XmlHandler& handler);
  Step StartTag(XmlHandler& handler);
  Step EndTag(XmlHandler& handler);
  Step ProcessingInstruction(XmlHandler& handler);
  Step Declaration(XmlHandler& handler);
  Step Comment(XmlHandler& handler);
  Step CData(XmlHandler& handler);
  Step Doctype();
  Step DoctypeSubset();

  const char* text_ = nullptr;
  size_t length_ = 0;
  size_t at_ = 0;
  int flags_ = 0;
  std::vector<int> pushed_;
  std::unordered_map<std::string, std::string> entities_;
  size_t expansion_ = 0;
  size_t depth_ = 0;  // elements open, plus one while a tag or declaration is read
  bool start_tag_read_ = false;
};
