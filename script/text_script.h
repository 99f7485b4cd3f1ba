#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/checked_list.h"
#include "core/node_list.h"

class ScriptCommand;

// A compiled script: the list of its commands in source order, the jump table, and the state of the reader
// that the compiler and the jump-table loader share. The game derives its own script from it.
class TextScript : public NodeList {
 public:
  // A script error by code (ScriptErrorTable), thrown by value.
  struct ScriptError {
    int32_t line = 0;
    int32_t code = 0;
  };
  // A script error with its own text of at most 1023 bytes, thrown by value.
  struct ScriptError2 {
    int32_t line = 0;
    char text[1024] = {};
  };

  TextScript() = default;
  // Deletes every command, then the jump table.
  ~TextScript() override;

  // A new command on the heap at the reader's line, not yet in the list.
  virtual ScriptCommand* NewNode();
  // Called once at the end of every run that no script error left.
  virtual void EndRun();
  // Nothing calls it; answers 0.
  virtual int Callback(int code, int a, int b);

  const char* FileName() const { return file_name_.c_str(); }
  void SetFileName(const char* name) { file_name_ = name != nullptr ? name : ""; }
  ScriptCommand* FirstCommand() const;

  // The reader. Starts on a NUL-terminated text at line 1 with nothing pushed back.
  void SetLexText(const char* text);
  int32_t Line() const { return line_; }
  // The next byte (CR LF and a lone CR read as LF; each LF counts a line); 0 at and after the end.
  int GetChar();
  // Pushes a character back (up to four); pushing an LF takes its line back.
  void UngetChar(int ch);
  void SkipBlanks();  // spaces and tabs
  void SkipSpace();   // spaces, tabs and line ends
  void SkipLine();    // up to and including the next line end
  // The longest run of digits (ReadDigits) or word characters (ReadWord) into buffer, NUL-terminated, the
  // next character pushed back. Answers the length, or -1 when the run does not fit in capacity - 1 bytes.
  int ReadDigits(char* buffer, size_t capacity);
  int ReadWord(char* buffer, size_t capacity);

 private:
  int ReadRun(char* buffer, size_t capacity, bool (*belongs)(int));

  std::string file_name_;
  int32_t line_ = 1;
  const char* cursor_ = nullptr;
  unsigned char pushed_[4] = {};
  int32_t pushed_count_ = 0;
  CheckedList jump_headers_;
  CheckedList jump_rules_;
  ScriptCommand* current_command_ = nullptr;
};
