#include "game/char_record.h"

#include "core/sjis.h"
#include "script/scr_gui/system_data.h"

namespace {

// Writes one record a character until the text, or the room before the terminator, runs out. "#1" and
// "#2" are only looked for in the script's text, not in the names put in their place.
class RecordWriter {
 public:
  RecordWriter(CharRecord* records, size_t capacity) : next_(records), room_(capacity > 0 ? capacity - 1 : 0) {}

  void Write(const char* text, bool expand_names) {
    const auto* p = reinterpret_cast<const unsigned char*>(text);
    while (*p != 0 && room_ > 0) {
      if (IsSjisLeadByte(*p)) {
        if (p[1] == 0) return;
        Put(*p << 8 | p[1]);
        p += 2;
      } else if (expand_names && *p == '#' && (p[1] == '1' || p[1] == '2')) {
        Write(p[1] == '1' ? g_SystemData.family_name : g_SystemData.given_name, false);
        p += 2;
      } else {
        Put(*p++);
      }
    }
  }

  CharRecord* End(size_t capacity) {
    if (capacity == 0) return next_;
    next_->Set(CHARREC_END, 0);
    return next_ + 1;
  }

 private:
  void Put(int character) {
    next_->Set(CHARREC_CHAR, character);
    ++next_;
    --room_;
  }

  CharRecord* next_;
  size_t room_;
};

}  // namespace

CharRecord* ExpandMessageText(ScriptCommand* /*context*/, CharRecord* records, size_t capacity, const char* text) {
  RecordWriter writer(records, capacity);
  writer.Write(text, true);
  return writer.End(capacity);
}
