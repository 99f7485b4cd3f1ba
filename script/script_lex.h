#pragma once

#include <cstddef>
#include <string>

class TextScript;

// The buffer in which every token's text is collected: 1023 bytes and a NUL. The jump-table loader uses it
// too.
constexpr size_t kTokenTextSize = 1024;
extern char g_TokenText[kTokenTextSize];

struct CommandKeyword {
  const char* keyword;
  int token;
};
// The command keywords after ".", looked up in order without regard to case.
constexpr size_t kCommandKeywordCount = 35;
extern const CommandKeyword g_CommandTable[kCommandKeywordCount];

// The keyword's token, or 0 when it is none.
int FindCommandKeyword(const char* word);

// The next token of the script's text (a ScriptToken or a character). A word or a message text is stored
// in text. Throws TextScript::ScriptError2 for a keyword that is not in the table, and
// TextScript::ScriptError code 2 for a word or a message longer than the token buffer.
int ScriptLex(std::string* text, TextScript& script);
