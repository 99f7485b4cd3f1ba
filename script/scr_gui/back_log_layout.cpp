/*
 * Cuts the message history into screen lines and places the face icons. No text is copied: lines
 * and voices are views into the entries.
 */
#include "script/scr_gui/back_log_layout.h"

#include "core/sjis.h"

namespace {

constexpr int kIconLeft = 24;
constexpr int kIconSize = 48;

void AddTextLines(std::string_view text, std::vector<std::string_view>& lines) {
  size_t at = 0;
  for (;;) {
    const size_t start = at;
    while (at < text.size() && text[at] != '\n') {
      const size_t size = SjisCharSize(text.data(), at, text.size());
      // With 45 bytes taken, a double-byte character would make 47, so it starts the next line
      // whole.
      if (at - start + size > kBackLogLineBytes) break;
      at += size;
    }
    lines.push_back(text.substr(start, at - start));
    if (at < text.size() && text[at] == '\n') {
      ++at;
      continue;
    }
    if (at == text.size()) return;
  }
}

}  // namespace

BackLogLayout LayOutBackLog(const std::list<BackLogEntry>& entries) {
  BackLogLayout layout;
  for (const BackLogEntry& entry : entries) {
    if (!entry.voice.empty()) {
      const int top = kBackLogLineHeight * static_cast<int>(layout.lines.size());
      layout.icons.push_back(BackLogIcon{RECT{kIconLeft, top, kIconLeft + kIconSize, top + kIconSize}, entry.voice});
    }
    AddTextLines(entry.text, layout.lines);
    // Even an empty text gives one line, so with this blank one an entry is at least 48 pixels
    // high and two icons cannot overlap.
    layout.lines.emplace_back();
  }
  return layout;
}
