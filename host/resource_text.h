#pragma once

#include <string>
#include <string_view>
#include <vector>

// The program's resources are text of our own: statements of words, numbers and "quoted" texts, one per line,
// a statement ending in "{" opening a block that "}" closes; "#" starts a comment. Every kind of resource
// (menus, accelerator tables, dialog templates) is a block whose statements its loader interprets:
//
//   menu 110 {
//     popup "システム" {
//       item 40004 "通常" radio
//     }
//   }
namespace host {

struct ResourceStatement {
  std::vector<std::string> words;  // as written; a quoted text without its quotes, escapes resolved (UTF-8)
  std::vector<bool> quoted;        // per word: whether it was written in quotes
  std::vector<ResourceStatement> block;
  int line = 0;
};

struct ResourceParse {
  std::vector<ResourceStatement> statements;
  std::string error;  // empty when the text is well formed; else "line N: what"
};

ResourceParse ParseResourceText(std::string_view text);

}  // namespace host
