#pragma once

#include <string>
#include <vector>

// The game's texts are kept as UTF-8 and shipped as Shift-JIS.

// The text in Shift-JIS; throws std::runtime_error naming the file and line of the first character that
// Shift-JIS cannot hold.
std::string ToShiftJis(const std::string& utf8, const std::string& file_name);

// A voice of the script ("@NAME" on its own line) and the message text written under it (UTF-8).
struct VoiceLine {
  std::string name;
  std::string text;
};
std::vector<VoiceLine> FindVoiceLines(const std::string& script_utf8);
