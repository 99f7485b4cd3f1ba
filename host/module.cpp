/*
 * Parses the resource text once, on construction, and finds resources by scanning the statements
 * in order, so the first of two duplicates wins.
 */
#include "host/module.h"

#include <cstdlib>

namespace host {

Module::Module(std::string_view resource_text) : parse_(ParseResourceText(resource_text)) {}

const ResourceStatement* Module::FindResource(std::string_view kind, int id) const {
  for (const ResourceStatement& statement : parse_.statements) {
    if (statement.words.size() < 2 || statement.words[0] != kind) continue;
    if (ParseResourceNumber(statement.words[1]) == id) return &statement;
  }
  return nullptr;
}

int ParseResourceNumber(const std::string& word) {
  // Nine digits at most, so the largest value, 999999999, fits an int and atoi cannot overflow.
  if (word.empty() || word.size() > 9) return -1;
  for (const char c : word)
    if (c < '0' || c > '9') return -1;
  return std::atoi(word.c_str());
}

}  // namespace host
