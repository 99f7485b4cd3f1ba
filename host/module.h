#pragma once

#include <string>
#include <string_view>

#include "host/resource_text.h"

// A program module: what its instance handle names, and where its resources (menus, accelerator tables,
// dialog templates) are found. The program makes one from its resource text at start.
namespace host {

class Module {
 public:
  // A text that does not parse leaves the module without resources; Error() says why.
  explicit Module(std::string_view resource_text);

  // The block "<kind> <id> { ... }", or null.
  const ResourceStatement* FindResource(std::string_view kind, int id) const;
  const std::string& Error() const { return parse_.error; }

 private:
  ResourceParse parse_;
};

using InstanceHandle = const Module*;

// A resource id word ("110"): the number, or -1 when it is not a decimal number in range.
int ParseResourceNumber(const std::string& word);

}  // namespace host
