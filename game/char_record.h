#pragma once

#include <cstddef>
#include <cstdint>

struct ScriptCommand;

// Kinds of CharRecord.
constexpr int32_t CHARREC_END = 0;
constexpr int32_t CHARREC_CHAR = 1;     // value: a byte, or lead byte × 256 + trail byte
constexpr int32_t CHARREC_DELAY = 2;    // value: milliseconds after each character
constexpr int32_t CHARREC_COLOUR = 4;   // value: 0x00BBGGRR
constexpr int32_t CHARREC_BOLD = 5;     // value: 0 clears, anything else sets
constexpr int32_t CHARREC_WAIT = 6;     // value: the wait switch
constexpr int32_t CHARREC_DATA = 7;     // value: a block made with new char[], owned by the record
constexpr int32_t CHARREC_SHADOW = 8;
constexpr int32_t CHARREC_OUTLINE = 9;

// The records a text window's buffer holds: 1023 characters and the terminator.
constexpr size_t kCharRecordBufferSize = 1024;

// One drawing step of a message window. A run of records ends with one of kind CHARREC_END.
struct CharRecord {
  int32_t kind = CHARREC_END;
  intptr_t value = 0;

  CharRecord() = default;
  ~CharRecord() { FreeData(); }
  CharRecord(const CharRecord&) = delete;
  CharRecord& operator=(const CharRecord&) = delete;

  // Replaces the record; data the old one owned is freed.
  void Set(int32_t new_kind, intptr_t new_value) {
    FreeData();
    kind = new_kind;
    value = new_value;
  }

 private:
  void FreeData() {
    if (kind == CHARREC_DATA) delete[] reinterpret_cast<char*>(value);
    kind = CHARREC_END;
    value = 0;
  }
};

// Fills records from the NUL-terminated Shift-JIS text, one CHARREC_CHAR a character, with the hero's family
// name for "#1" and his given name for "#2" (names are not searched for "#" again), and ends the run. A lead
// byte right before the NUL is dropped. The run is cut to capacity − 1 characters so that its terminator
// fits. Answers the place after the terminator (records itself when capacity is 0). The context is carried
// along and read by nothing.
CharRecord* ExpandMessageText(ScriptCommand* context, CharRecord* records, size_t capacity, const char* text);
