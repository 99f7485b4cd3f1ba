#include "host/profile.h"

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/encoding.h"
#include "host/file.h"
#include "host/native_path.h"

namespace host {
namespace {

// One line of the file as it stands, its line end apart.
struct Line {
  std::string_view text;
  std::string_view end;  // "\r\n", "\n", or empty on a last line without one
};

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    const size_t feed = text.find('\n');
    if (feed == std::string_view::npos) {
      lines.push_back({text, {}});
      break;
    }
    const size_t end = feed > 0 && text[feed - 1] == '\r' ? feed - 1 : feed;
    lines.push_back({text.substr(0, end), text.substr(end, feed + 1 - end)});
    text.remove_prefix(feed + 1);
  }
  return lines;
}

// The name of a section line ("[name]"); false for any other line.
bool SectionName(std::string_view line, std::string_view* name) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return false;
  for (size_t i = 1; i < line.size(); ++i) {
    if (IsCp932LeadByte(static_cast<unsigned char>(line[i]))) {
      ++i;
    } else if (line[i] == ']') {
      *name = Trim(line.substr(1, i - 1));
      return true;
    }
  }
  return false;
}

// The key and value of a setting line ("key=value"); false for comments and lines without "=".
bool Setting(std::string_view line, std::string_view* key, std::string_view* value) {
  line = Trim(line);
  if (line.empty() || line.front() == ';') return false;
  const size_t equals = line.find('=');  // never a trail byte
  if (equals == std::string_view::npos) return false;
  *key = Trim(line.substr(0, equals));
  *value = Trim(line.substr(equals + 1));
  return true;
}

// Where the section's lines are: from the line after its header up to the next header.
struct SectionSpan {
  bool found = false;
  size_t header = 0;
  size_t end = 0;
};

SectionSpan FindSection(const std::vector<Line>& lines, std::string_view section) {
  SectionSpan span;
  std::string_view name;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (!SectionName(lines[i].text, &name)) continue;
    if (span.found) {
      span.end = i;
      return span;
    }
    if (!EqualIgnoringAsciiCase(name, section)) continue;
    span.found = true;
    span.header = i;
  }
  span.end = lines.size();
  return span;
}

// The index of the key's line within the span, or -1.
ptrdiff_t FindKey(const std::vector<Line>& lines, const SectionSpan& span, std::string_view key,
                  std::string_view* value) {
  std::string_view name;
  for (size_t i = span.header + 1; i < span.end; ++i) {
    if (Setting(lines[i].text, &name, value) && EqualIgnoringAsciiCase(name, key)) return static_cast<ptrdiff_t>(i);
  }
  return -1;
}

// The whole file; false when it is there but cannot be read or is too large. A missing file reads as empty.
bool ReadWhole(const std::string& name, std::string* text) {
  text->clear();
  const std::unique_ptr<File> file = File::OpenRead(name.c_str());
  if (!file) return !IsRegularFile(name.c_str());
  const uint64_t size = file->Size();
  if (size > kMaxProfileSize) return false;
  text->resize(static_cast<size_t>(size));
  return file->ReadExactAt(0, text->data(), text->size());
}

size_t Store(std::string_view value, char* buffer, size_t capacity) {
  if (buffer == nullptr || capacity == 0) return 0;
  const size_t length = Cp932FitLength(value, capacity - 1);
  std::memcpy(buffer, value.data(), length);
  buffer[length] = '\0';
  return length;
}

}  // namespace

size_t GetProfileString(const char* path, const char* section, const char* key, const char* fallback, char* buffer,
                        size_t capacity) {
  const std::string_view fallback_text = fallback != nullptr ? fallback : "";
  if (path == nullptr || section == nullptr || key == nullptr) return Store(fallback_text, buffer, capacity);
  std::string text;
  if (!ReadWhole(ForwardSlashes(path), &text)) return Store(fallback_text, buffer, capacity);
  const std::vector<Line> lines = SplitLines(text);
  const SectionSpan span = FindSection(lines, section);
  std::string_view value;
  if (!span.found || FindKey(lines, span, key, &value) < 0) return Store(fallback_text, buffer, capacity);
  return Store(value, buffer, capacity);
}

bool WriteProfileString(const char* path, const char* section, const char* key, const char* value) {
  if (path == nullptr || section == nullptr || key == nullptr) return false;
  std::string_view value_text = value != nullptr ? value : "";
  value_text = value_text.substr(0, value_text.find_first_of("\r\n"));
  const std::string name = ForwardSlashes(path);
  std::string text;
  if (!ReadWhole(name, &text)) return false;

  std::vector<Line> lines = SplitLines(text);
  const std::string setting = std::string(key) + "=" + std::string(value_text);
  const std::string header = "[" + std::string(section) + "]";
  const SectionSpan span = FindSection(lines, section);
  std::string_view ignored;
  const ptrdiff_t at = span.found ? FindKey(lines, span, key, &ignored) : -1;
  if (at >= 0) {
    lines[static_cast<size_t>(at)].text = setting;
  } else if (span.found) {
    size_t after = span.end;  // after the last line of the section that is not blank
    while (after > span.header + 1 && Trim(lines[after - 1].text).empty()) --after;
    if (lines[after - 1].end.empty()) lines[after - 1].end = "\r\n";
    lines.insert(lines.begin() + static_cast<ptrdiff_t>(after), Line{setting, "\r\n"});
  } else {
    if (!lines.empty() && lines.back().end.empty()) lines.back().end = "\r\n";
    lines.push_back({header, "\r\n"});
    lines.push_back({setting, "\r\n"});
  }

  std::string out;
  for (const Line& line : lines) {
    out += line.text;
    out += line.end;
  }
  const std::string temporary = name + ".tmp";
  std::unique_ptr<File> file = File::OpenWrite(temporary.c_str());
  if (!file) return false;
  const bool written = file->Write(out.data(), out.size());
  file.reset();
  if (!written || !ReplaceFile(temporary.c_str(), name.c_str())) {
    RemoveFile(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace host
