/*
 * Reads Shift-JIS XML one character at a time and reports what it finds to an XmlHandler. Parse
 * gathers text until a "<", then Tag picks the method for the construct by the characters that
 * follow. They draw on Next and put back what they read too far with Unget, so they share one
 * position. depth_ rises by one at each "<" that Parse meets, and each construct settles its own
 * share, so a finished document ends at 0. A callback that answers false ends the parse as
 * kStopped, malformed input as kSyntaxError.
 */
#include "core/xml_parser.h"

#include <cstring>
#include <string_view>

#include "core/sjis.h"
#include "core/xml_handler.h"

namespace {

// Negative, so it never equals a byte or a lead and trail pair.
constexpr int kEnd = -1;

bool IsBlank(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// Any double-byte character may be part of a name.
bool IsNameChar(int c) {
  return c > 0xFF || (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' ||
         c == ':';
}

// A character is one byte, or a lead byte and its trail as lead * 256 + trail.
void Append(std::string& out, int c) {
  if (c > 0xFF) out += static_cast<char>(c >> 8);
  out += static_cast<char>(c & 0xFF);
}

// The line without the blanks, tabs and line feeds at its ends; a trail byte is never taken for one.
std::string_view TrimLine(const std::string& line) {
  // The answer is a view into line and is good only until line changes. "  a b\t" gives begin 2
  // and end 5, thus "a b".
  size_t begin = std::string::npos;
  size_t end = 0;
  for (size_t i = 0; i < line.size();) {
    const size_t step = SjisCharSize(line.data(), i, line.size());
    if (step == 2 || (line[i] != ' ' && line[i] != '\t' && line[i] != '\n')) {
      if (begin == std::string::npos) begin = i;
      end = i + step;
    }
    i += step;
  }
  if (begin == std::string::npos) return {};
  return std::string_view(line).substr(begin, end - begin);
}

}  // namespace

XmlParser::XmlParser(const char* text, size_t length, int flags) : text_(text), length_(length), flags_(flags) {
  // Null text or a leading NUL gives length 0, so the first Next answers kEnd.
  if (text == nullptr) length_ = 0;
  else if (const void* nul = std::memchr(text, '\0', length)) length_ = static_cast<const char*>(nul) - text;
}

int XmlParser::Next() {
  // Characters put back are read before the text goes on, the latest one first.
  if (!pushed_.empty()) {
    const int c = pushed_.back();
    pushed_.pop_back();
    return c;
  }
  if (at_ >= length_) return kEnd;
  const unsigned char c = static_cast<unsigned char>(text_[at_++]);
  if (c == '\r' && at_ < length_ && text_[at_] == '\n') {
    ++at_;
    return '\n';
  }
  // 0x83 0x5C becomes 0x835C, so a trail byte is never mistaken for a character that has the same
  // value.
  if (IsSjisLeadByte(c) && at_ < length_) return c << 8 | static_cast<unsigned char>(text_[at_++]);
  return c;
}

void XmlParser::SkipBlanks() {
  int c = Next();
  while (IsBlank(c)) c = Next();
  Unget(c);
}

std::string XmlParser::ReadName() {
  std::string name;
  int c = Next();
  for (; IsNameChar(c); c = Next()) Append(name, c);
  Unget(c);
  return name;
}

bool XmlParser::AppendReference(std::string& out) {
  std::string name;
  for (int c = Next(); c != ';'; c = Next()) {
    if (c == kEnd) return false;
    Append(name, c);
  }
  const auto found = entities_.find(name);
  // An undeclared name gives "?". The replacement goes straight to out and is not read again, so
  // "&lt;" in text cannot open a tag.
  const std::string_view replacement = found != entities_.end() ? std::string_view(found->second) : "?";
  // The total runs over all references this parser replaces and is checked before the append, so
  // it bounds what many small references can add up to.
  expansion_ += replacement.size();
  if (expansion_ > kMaxExpansion) return false;
  out += replacement;
  return true;
}

// Up to the quote, or without it at a tab, carriage return, line feed or the end of the input.
bool XmlParser::ReadValue(int quote, size_t limit, std::string& out) {
  for (;;) {
    const int c = Next();
    if (c == quote || c == kEnd || c == '\t' || c == '\r' || c == '\n') return true;
    if (c == '&') {
      if (!AppendReference(out)) return false;
    } else {
      Append(out, c);
    }
    // Exactly limit bytes still pass; attribute values come with npos, which no size exceeds.
    if (out.size() > limit) return false;
  }
}

void XmlParser::EndLine(std::string& line, std::string& text, bool at_line_feed) const {
  if (flags_ & kTrimLines) {
    const std::string_view kept = TrimLine(line);
    // Blank lines vanish and the others are joined by a line feed: "  a", "" and " b " give
    // "a\nb".
    if (!kept.empty()) {
      if (!text.empty()) text += '\n';
      text += kept;
    }
  } else {
    // Without trimming, a line keeps its blanks and its line feed, but a line of blanks alone is
    // still dropped.
    if (at_line_feed) line += '\n';
    if (!TrimLine(line).empty()) text += line;
  }
  line.clear();
}

XmlResult XmlParser::Parse(XmlHandler& handler) {
  // The five names are in the map before any DOCTYPE is read, and emplace leaves an existing key
  // alone, so a document cannot redefine them.
  entities_ = {{"lt", "<"}, {"gt", ">"}, {"amp", "&"}, {"quot", "\""}, {"apos", "'"}};
  if (!handler.StartDocument(*this)) return XmlResult::kStopped;

  std::string line;
  std::string text;
  for (;;) {
    const int c = Next();
    // A depth above 0 means an element is still open. Text after the last tag is not reported.
    if (c == kEnd) return depth_ == 0 ? XmlResult::kDone : XmlResult::kSyntaxError;
    if (c == '&') {
      if (!AppendReference(line)) return XmlResult::kSyntaxError;
      continue;
    }
    if (c != '\n' && c != '<') {
      Append(line, c);
      continue;
    }
    EndLine(line, text, c == '\n');
    if (c == '\n') continue;

    if (start_tag_read_ && !text.empty() && !handler.Text(*this, text)) return XmlResult::kStopped;
    text.clear();
    // Take an element a that holds an empty-element tag b: a leaves 1, b goes to 2 and back to 1,
    // and the end tag goes to 2 and takes off 2, leaving 0.
    ++depth_;
    switch (Tag(handler)) {
      case Step::kGoOn: break;
      case Step::kStopped: return XmlResult::kStopped;
      case Step::kSyntaxError: return XmlResult::kSyntaxError;
    }
  }
}

XmlParser::Step XmlParser::Tag(XmlHandler& handler) {
  const int c = Next();
  switch (c) {
    case kEnd: return Step::kSyntaxError;
    case '?': return ProcessingInstruction(handler);
    case '!': return Declaration(handler);
    case '/': return EndTag(handler);
    default: Unget(c); return StartTag(handler);
  }
}

XmlParser::Step XmlParser::StartTag(XmlHandler& handler) {
  SkipBlanks();
  const std::string name = ReadName();
  if (name.empty()) return Step::kSyntaxError;
  start_tag_read_ = true;

  std::vector<XmlAttribute> attributes;
  for (;;) {
    SkipBlanks();
    const int c = Next();
    if (c == kEnd) return Step::kSyntaxError;
    if (c == '>') return handler.StartElement(*this, name, attributes) ? Step::kGoOn : Step::kStopped;
    if (c == '/') {
      if (Next() != '>') return Step::kSyntaxError;
      if (!handler.StartElement(*this, name, attributes) || !handler.EndElement(*this, name)) return Step::kStopped;
      --depth_;
      return Step::kGoOn;
    }
    if (!IsNameChar(c)) continue;

    Unget(c);
    XmlAttribute attribute;
    attribute.name = ReadName();
    SkipBlanks();
    if (Next() != '=') return Step::kSyntaxError;
    SkipBlanks();
    const int quote = Next();
    if (quote != '"' && quote != '\'') return Step::kSyntaxError;
    if (!ReadValue(quote, std::string::npos, attribute.value)) return Step::kSyntaxError;
    // A repeated name becomes a further entry, in document order.
    attributes.push_back(std::move(attribute));
  }
}

XmlParser::Step XmlParser::EndTag(XmlHandler& handler) {
  SkipBlanks();
  const std::string name = ReadName();
  if (name.empty() || Next() != '>') return Step::kSyntaxError;
  // An end tag with nothing open would drive the depth below zero and let the document end "closed".
  if (depth_ < 2) return Step::kSyntaxError;
  if (!handler.EndElement(*this, name)) return Step::kStopped;
  // One for this tag's own "<" and one for the element it closes.
  depth_ -= 2;
  return Step::kGoOn;
}

XmlParser::Step XmlParser::ProcessingInstruction(XmlHandler& handler) {
  std::string construct = "<?";
  for (int c = Next(); ; c = Next()) {
    if (c == kEnd) return Step::kSyntaxError;
    Append(construct, c);
    if (c == '>') break;
  }
  if (!handler.Comment(*this, construct)) return Step::kStopped;
  --depth_;
  return Step::kGoOn;
}

XmlParser::Step XmlParser::Declaration(XmlHandler& handler) {
  const int c = Next();
  if (c == '-') return Next() == '-' ? Comment(handler) : Step::kSyntaxError;
  if (c == '[') return ReadName() == "CDATA" && Next() == '[' ? CData(handler) : Step::kSyntaxError;
  Unget(c);
  // Of the other declarations only DOCTYPE is read; the rest are not supported.
  return ReadName() == "DOCTYPE" ? Doctype() : Step::kSyntaxError;
}

XmlParser::Step XmlParser::Comment(XmlHandler& handler) {
  std::string construct = "<!--";
  int before_last = kEnd;
  int last = kEnd;
  // Both markers start at kEnd, so the dashes of the opening do not count towards the closing
  // ones.
  for (int c = Next(); !(c == '>' && last == '-' && before_last == '-'); c = Next()) {
    if (c == kEnd) return Step::kSyntaxError;
    Append(construct, c);
    before_last = last;
    last = c;
  }
  construct += '>';
  if (!handler.Comment(*this, construct)) return Step::kStopped;
  --depth_;
  return Step::kGoOn;
}

XmlParser::Step XmlParser::CData(XmlHandler& handler) {
  std::string content;
  for (;;) {
    const int c = Next();
    if (c == kEnd) return Step::kSyntaxError;
    if (c == '&') {
      if (!AppendReference(content)) return Step::kSyntaxError;
      continue;
    }
    if (c == ']') {
      const int second = Next();
      if (second == ']') {
        const int third = Next();
        if (third == '>') break;
        Unget(third);
      }
      // Put back in reverse order, as the last one put back is read first. For "]]]>" the first
      // "]" becomes content and the remaining "]]>" ends the section.
      Unget(second);
    }
    Append(content, c);
  }
  // Reported without line trimming, even when empty or ahead of the first start tag.
  if (!handler.Text(*this, content)) return Step::kStopped;
  --depth_;
  return Step::kGoOn;
}

XmlParser::Step XmlParser::Doctype() {
  SkipBlanks();
  if (ReadName().empty()) return Step::kSyntaxError;
  SkipBlanks();
  int c = Next();
  if (c == '[') return DoctypeSubset();
  // Without an internal subset there is nothing we read: skip to the ">".
  for (; c != '>'; c = Next())
    if (c == kEnd) return Step::kSyntaxError;
  --depth_;
  return Step::kGoOn;
}

XmlParser::Step XmlParser::DoctypeSubset() {
  for (;;) {
    SkipBlanks();
    int c = Next();
    if (c == ']') {
      SkipBlanks();
      if (Next() != '>') return Step::kSyntaxError;
      // Parse counted only the "<" of the DOCTYPE; those of the declarations inside were read
      // here.
      --depth_;
      return Step::kGoOn;
    }
    if (c != '<' || Next() != '!') return Step::kSyntaxError;
    c = Next();
    if (c == '-') {
      for (c = Next(); c != '>'; c = Next())
        if (c == kEnd) return Step::kSyntaxError;
      continue;
    }
    Unget(c);
    if (ReadName() != "ENTITY") return Step::kSyntaxError;
    SkipBlanks();
    std::string name = ReadName();
    if (name.empty()) return Step::kSyntaxError;
    SkipBlanks();
    const int quote = Next();
    if (quote != '"' && quote != '\'') return Step::kSyntaxError;
    std::string value;
    // References are replaced while the value is read, so only names known by then count: with a
    // as "x", "&a;&a;" is stored as "xx". Using an entity later is thus a single lookup with no
    // recursion.
    if (!ReadValue(quote, kMaxEntityText, value)) return Step::kSyntaxError;
    SkipBlanks();
    if (Next() != '>') return Step::kSyntaxError;
    entities_.emplace(std::move(name), std::move(value));  // the first declaration of a name wins
  }
}
