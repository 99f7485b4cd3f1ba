#include "host/command_line.h"

#include <unistd.h>

#include <memory>
#include <vector>

#include "host/encoding.h"

namespace host {
namespace {

std::vector<std::string>& Arguments() {
  static std::vector<std::string> arguments;  // Shift-JIS, without argv[0]
  return arguments;
}

std::unique_ptr<std::string>& Override() {
  static std::unique_ptr<std::string> line;
  return line;
}

bool Separates(char c) { return c == ' ' || c == '\t'; }

}  // namespace

void SetProgramArguments(int argc, const char* const* argv) {
  std::vector<std::string>& arguments = Arguments();
  arguments.clear();
  for (int i = 1; i < argc; ++i) arguments.push_back(Utf8ToCp932(argv[i] != nullptr ? argv[i] : ""));
}

std::string GetCommandLine() {
  if (Override()) return *Override();
  std::string line = QuoteArgument(ProgramPath());
  for (const std::string& argument : Arguments()) line += ' ' + QuoteArgument(argument);
  return line;
}

void OverrideCommandLine(const char* line) {
  Override() = line != nullptr ? std::make_unique<std::string>(line) : nullptr;
}

std::string ProgramPath() {
  std::vector<char> path(4096);
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<size_t>(length) >= path.size()) return std::string();
  return Utf8ToCp932(std::string_view(path.data(), static_cast<size_t>(length)));
}

std::string ProgramDirectory() {
  const std::string path = ProgramPath();
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Quote-free runs with a blank or tab go in quotes, where every byte stands for itself; other runs stand
// bare, where a backslash is itself unless a quote follows. Each quote of the argument is written \" between
// runs: a bare run's last backslash before it then reads as a backslash (\\" gives \"), and a quoted run ends
// with its closing quote first.
std::string QuoteArgument(std::string_view argument) {
  if (argument.empty()) return "\"\"";
  std::string out;
  size_t at = 0;
  while (at <= argument.size()) {
    const size_t quote = argument.find('"', at);
    const std::string_view run = argument.substr(at, quote == std::string_view::npos ? std::string_view::npos : quote - at);
    bool blank = false;
    for (const char c : run) blank = blank || Separates(c);
    if (blank) {
      out += '"';
      out += run;
      out += '"';
    } else {
      out += run;
    }
    if (quote == std::string_view::npos) break;
    out += "\\\"";
    at = quote + 1;
  }
  return out;
}

}  // namespace host
