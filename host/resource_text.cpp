/*
 * Parses resource text in one pass by recursive descent: a block reads statements, and a statement
 * that meets "{" reads a nested block. They all move one shared position forward. A failure
 * returns false through every level up to Run, with the error already recorded.
 */
#include "host/resource_text.h"

namespace host {
namespace {

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  ResourceParse Run() {
    ResourceParse parse;
    // A failure deep in the text discards everything, so callers get either the full tree or an
    // error with no statements.
    if (!Block(parse.statements, false)) parse.statements.clear();
    parse.error = error_;
    return parse;
  }

 private:
  bool Fail(const std::string& what) {
    // Only the first error is kept. Returning false lets callers fail and report in one statement.
    if (error_.empty()) error_ = "line " + std::to_string(line_) + ": " + what;
    return false;
  }

  bool AtEnd() const { return at_ >= text_.size(); }
  char Peek() const { return text_[at_]; }

  void SkipBlanksAndComments() {
    while (!AtEnd()) {
      const char c = Peek();
      if (c == ' ' || c == '\t' || c == '\r') {
        ++at_;
      } else if (c == '#') {
        while (!AtEnd() && Peek() != '\n') ++at_;
      } else {
        return;
      }
    }
  }

  // Statements up to the end of the text, or up to "}" when nested.
  bool Block(std::vector<ResourceStatement>& out, bool nested) {
    const int opened_at = line_;
    for (;;) {
      SkipBlanksAndComments();
      if (AtEnd()) return nested ? Fail("block opened on line " + std::to_string(opened_at) + " is not closed") : true;
      const char c = Peek();
      if (c == '\n') {
        ++at_;
        // Lines are counted only here, so other methods must leave a line feed unread or fail on
        // it.
        ++line_;
        continue;
      }
      if (c == '}') {
        if (!nested) return Fail("\"}\" without a block");
        ++at_;
        return true;
      }
      ResourceStatement statement;
      if (!Statement(statement)) return false;
      out.push_back(std::move(statement));
    }
  }

  bool Statement(ResourceStatement& statement) {
    statement.line = line_;
    for (;;) {
      SkipBlanksAndComments();
      // The line feed or "}" stays unread for Block, which counts the one and closes on the other;
      // "{ a }" therefore works on one line.
      if (AtEnd() || Peek() == '\n' || Peek() == '}') return true;
      if (Peek() == '{') {
        ++at_;
        // The closing "}" also ends the statement, so in "a { b } c" the word c starts a new one.
        return Block(statement.block, true);
      }
      std::string word;
      const bool quoted = Peek() == '"';
      // Bare cannot come back empty here, since the characters that stop it were handled above;
      // the loop therefore always advances.
      if (!(quoted ? Quoted(word) : Bare(word))) return false;
      statement.words.push_back(std::move(word));
      statement.quoted.push_back(quoted);
    }
  }

  bool Bare(std::string& word) {
    while (!AtEnd()) {
      const char c = Peek();
      // A quote or brace ends a word without a blank: a"b" gives two words, the second marked as
      // quoted.
      if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '{' || c == '}' || c == '"' || c == '#') break;
      word += c;
      ++at_;
    }
    return true;
  }

  bool Quoted(std::string& word) {
    ++at_;  // the opening quote
    while (!AtEnd()) {
      const char c = Peek();
      ++at_;
      if (c == '"') return true;
      // The line feed is consumed but not counted, so the error names the line the text began on.
      if (c == '\n') break;
      if (c == '\\') {
        // A backslash as the last character has nothing to escape and is reported as unclosed
        // text.
        if (AtEnd()) break;
        const char escaped = Peek();
        ++at_;
        if (escaped == 'n') {
          word += '\n';
        } else if (escaped == '"' || escaped == '\\') {
          word += escaped;
        } else {
          return Fail(std::string("unknown escape \\") + escaped);
        }
        continue;
      }
      word += c;
    }
    return Fail("quoted text is not closed on its line");
  }

  std::string_view text_;
  size_t at_ = 0;
  int line_ = 1;
  std::string error_;
};

}  // namespace

ResourceParse ParseResourceText(std::string_view text) { return Parser(text).Run(); }

}  // namespace host
