/*
 * Prepares UTF-8 source texts: one function converts a text to Shift-JIS and refuses what would be
 * lost, the other collects voice names with their messages from a script. Both split the text with
 * Lines, which drops carriage returns.
 */
#include "tools/sample_data/sources.h"

#include <cctype>
#include <sstream>
#include <stdexcept>

#include "host/encoding.h"

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

}  // namespace

// Finds losses by converting each line there and back and comparing. Working by line gives the
// error its number, counted from 1.
std::string ToShiftJis(const std::string& utf8, const std::string& file_name) {
  const std::vector<std::string> lines = Lines(utf8);
  for (size_t i = 0; i < lines.size(); ++i) {
    // A character without a Shift-JIS counterpart comes back as "?".
    if (host::Cp932ToUtf8(host::Utf8ToCp932(lines[i])) != lines[i]) {
      throw std::runtime_error(file_name + "(" + std::to_string(i + 1) + "): a character Shift-JIS cannot hold");
    }
  }
  // Converts the original text and not the split lines, so its line endings stay in.
  return host::Utf8ToCp932(utf8);
}

std::vector<VoiceLine> FindVoiceLines(const std::string& script_utf8) {
  const std::vector<std::string> lines = Lines(script_utf8);
  std::vector<VoiceLine> voices;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].empty() || lines[i][0] != '@') continue;
    VoiceLine voice;
    // Takes the first run of letters, digits and underscores after the "@", skipping anything
    // before it, in upper case: "@ voice_01 x" gives "VOICE_01".
    for (char c : lines[i].substr(1)) {
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '_') voice.name += static_cast<char>(std::toupper(c));
      else if (!voice.name.empty()) break;
    }
    // The message is the run of lines below that begin with a double-byte character.
    for (size_t j = i + 1; j < lines.size() && !lines[j].empty() && static_cast<unsigned char>(lines[j][0]) >= 0x80;
         ++j) {
      // Lines are joined with nothing between them. An empty line, or one starting with an ASCII
      // character, ends the message; with none below, the text stays empty.
      voice.text += lines[j];
    }
    voices.push_back(voice);
  }
  return voices;
}
