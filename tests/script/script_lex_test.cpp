/*
 * Feeds source text to the lexer and checks the tokens, their text and the line count after each
 * one. The TextScript passed to ScriptLex holds the reading position and the line, so successive
 * calls on one script walk through its text. Lex renders the whole walk as one string; the error
 * tests call ScriptLex directly so that they can catch what it throws.
 */
#include "script/script_lex.h"

#include <gtest/gtest.h>

#include <string>

#include "script/script_tokens.h"
#include "script/text_script.h"

namespace {

std::string KeywordOf(int token) {
  for (const CommandKeyword& entry : g_CommandTable)
    if (entry.token == token) return entry.keyword;
  return "";
}

// Every token of the text with the reader's line after it: "GRP@1 W(BG01)@1 NL@2 END@2".
std::string Lex(const std::string& source) {
  TextScript script;
  script.SetLexText(source.c_str());
  std::string out;
  // The limit turns a lexer that never reports the end into a failed comparison instead of a hang.
  for (int guard = 0; guard < 100; ++guard) {
    // Fresh for each token, so text from an earlier one cannot show up in the output.
    std::string text;
    const int token = ScriptLex(&text, script);
    std::string shown;
    switch (token) {
      case TK_END: shown = "END"; break;
      case TK_WORD: shown = "W(" + text + ")"; break;
      case TK_TEXT: shown = "T(" + text + ")"; break;
      case TK_NL: shown = "NL"; break;
      case TK_AT: shown = "AT"; break;
      case TK_SHARPLINE: shown = "SHARP"; break;
      case TK_SLASHLINE: shown = "SLASH"; break;
      // Tokens below 256 are the character itself; the remaining ones are looked up as keywords,
      // and an unlisted one shows as empty.
      default: shown = token < 256 ? "'" + std::string(1, static_cast<char>(token)) + "'" : KeywordOf(token);
    }
    // The line is read after the token, so a line end already shows the next line: ".grp bg01\n"
    // gives NL@2.
    out += (out.empty() ? "" : " ") + shown + "@" + std::to_string(script.Line());
    if (token == TK_END) break;
  }
  return out;
}

TEST(ScriptLex, TokensAndLines) {
  struct Case {
    const char* source;
    const char* tokens;
  };
  const Case cases[] = {
      {"", "END@1"},
      {".grp bg01\n", "GRP@1 W(BG01)@1 NL@2 END@2"},
      {".Grp Bg01 b\n.end1\n.END\n", "GRP@1 W(BG01)@1 W(B)@1 NL@2 END1@2 NL@3 END@3 NL@4 END@4"},
      {"@voice01\n", "AT@1 W(VOICE01)@1 NL@2 END@2"},
      {"@ voice01\n", "AT@1 W(VOICE01)@1 NL@2 END@2"},
      {".12\n", "W(12)@1 NL@2 END@2"},                  // the "." is dropped
      {". grp\n", "' '@1 W(GRP)@1 NL@2 END@2"},         // the blank is a character
      {".@x\n", "'@'@1 W(X)@1 NL@2 END@2"},
      {"12ab a_b@1 _c\n", "W(12)@1 W(AB)@1 W(A_B@1)@1 '_'@1 W(C)@1 NL@2 END@2"},
      {".pst a = 5\n.pjp a < b l\n", "PST@1 W(A)@1 '='@1 W(5)@1 NL@2 PJP@2 W(A)@2 '<'@2 W(B)@2 W(L)@2 NL@3 END@3"},
      // Message lines: following lines join while their first byte is a lead byte.
      {"あい\nうえ\n", "T(あい\nうえ)@2 NL@3 END@3"},
      {"あい\n うえ\n", "T(あい)@1 NL@2 T(うえ)@2 NL@3 END@3"},
      {"あいabc!\n.jmp x\n", "T(あいabc!)@1 NL@2 JMP@2 W(X)@2 NL@3 END@3"},
      {".sel l あい\nうえ\n", "SEL@1 W(L)@1 T(あい\nうえ)@2 NL@3 END@3"},  // a choice's text joins too
      {"あ\n＃い\n", "T(あ\n＃い)@2 NL@3 END@3"},  // a "＃" line right after a message joins it
      {"あい", "T(あい)@0 NL@1 END@1"},            // ends inside a message: the line end is still given
      // Comments and break lines.
      {"// note\n", "NL@2 END@2"},
      {".jmp x // go\n", "JMP@1 W(X)@1 NL@2 END@2"},
      {"///x\n", "NL@2 END@2"},
      {"////x\n", "SLASH@1 NL@2 END@2"},
      {"＃ab\n", "SHARP@1 NL@2 END@2"},
      {"/x\n", "'/'@1 W(X)@1 NL@2 END@2"},
      {"\n \t\n", "NL@2 NL@3 END@3"},
      {".grp bg01", "GRP@1 W(BG01)@1 END@1"},  // a command without its line end
      {".jmp x //c", "JMP@1 W(X)@1 END@1"},
      {"\xB1!\n", "'\xB1'@1 '!'@1 NL@2 END@2"},  // single-byte katakana and punctuation
  };
  for (const Case& c : cases) EXPECT_EQ(Lex(c.source), c.tokens) << c.source;
}

TEST(ScriptLex, LineEndsOfEveryKindReadAlike) {
  const std::string lf = ".grp a\n\nあい\nうえ\n// c\n.jmp b\n";
  const std::string expected = Lex(lf);
  std::string crlf, cr;
  for (const char c : lf) {
    // A CR LF pair has to count as one line end, otherwise every later line number would be too
    // high.
    crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    cr += c == '\n' ? '\r' : c;
  }
  EXPECT_EQ(Lex(crlf), expected);
  EXPECT_EQ(Lex(cr), expected);
  // Pins the LF result itself, since the comparisons above would also pass if all three were wrong
  // in the same way.
  EXPECT_EQ(expected, "GRP@1 W(A)@1 NL@2 NL@3 T(あい\nうえ)@4 NL@5 NL@6 JMP@6 W(B)@6 NL@7 END@7");
}

TEST(ScriptLex, AnUnknownKeywordThrowsWithItsLine) {
  TextScript script;
  script.SetLexText("\n\n\n\n\n\n.grq x\n");
  std::string text;
  for (int i = 0; i < 6; ++i) ASSERT_EQ(ScriptLex(&text, script), TK_NL);
  try {
    ScriptLex(&text, script);
    FAIL() << "no error";
  } catch (const TextScript::ScriptError2& error) {
    EXPECT_EQ(error.line, 7);
    EXPECT_STREQ(error.text, "コマンド名が違います。");
  }
}

TEST(ScriptLex, TokensBeyondTheBufferAreRefusedExceptBreakLines) {
  struct Case {
    std::string source;
    bool fits;
    int32_t line = 1;  // of the error
  };
  const std::string word(1023, 'a');
  const std::string message = std::string(510, '\x82') + "\n" + std::string(512, '\x82');  // 1023 bytes joined
  const Case cases[] = {
      {word + "\n", true},
      {word + "a\n", false},
      {std::string(1024, '1') + "\n", false},
      {"." + word + "a\n", false},  // a keyword that long
      {message + "\n", true},
      {message + "\x82\n", false, 2},
      {"＃" + std::string(5000, 'x') + "\n", true},  // the text of break lines is not kept
      {"////" + std::string(5000, 'x') + "\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source.size());
    TextScript script;
    script.SetLexText(c.source.c_str());
    std::string text;
    if (!c.fits) {
      try {
        // Reads on until something is thrown; reaching the end of the text means the long token
        // was accepted.
        while (ScriptLex(&text, script) != TK_END) {
        }
        ADD_FAILURE() << "no error";
      } catch (const TextScript::ScriptError& error) {
        EXPECT_EQ(error.code, 2);
        EXPECT_EQ(error.line, c.line);
      } catch (const TextScript::ScriptError2&) {
        // A keyword of 1024 characters is also unknown, so this makes sure the length is checked
        // before the keyword is looked up.
        ADD_FAILURE() << "the keyword error instead of the length error";
      }
      continue;
    }
    const int token = ScriptLex(&text, script);
    EXPECT_NE(token, TK_END);
    // Break lines are left out because their text is not kept, whatever its length.
    if (token == TK_WORD || token == TK_TEXT) {
      EXPECT_EQ(text.size(), 1023u);
    }
    // The line end coming straight after shows that the first token took in the whole long line.
    EXPECT_EQ(ScriptLex(&text, script), TK_NL);
  }
}

}  // namespace
