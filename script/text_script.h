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
  // Prepares a run: page 0, and every variable that the jump table reads declared.
  virtual void Reset();
  // Called once at the end of every run that no script error left.
  virtual void EndRun();
  // Runs from the first command (page -1) or from the command after PAGE page. Answers 0 when the script
  // ended (at its end, by an error of the program or by an abort), 1 back to the title, 2 load, 3 step
  // back. A script error is traced and thrown as ExceptionHandle naming the script file and line.
  virtual int Run(int page);
  // Nothing calls it; answers 0. Arguments and answer may carry a pointer.
  virtual intptr_t Callback(int code, intptr_t a, intptr_t b);

  // Compiles a NUL-terminated text into the command list; answers 0. Throws ExceptionHandle naming the file
  // and line of the first error.
  int Compile(const char* text, const char* file_name);
  // The PAGE command in front of the label (names compare without regard to case), or null when there is no
  // such label. Throws ScriptError2 when no page break stands right in front of it.
  ScriptCommand* FindLabel(const char* name) const;

  // Reads the jump table "iv.txt" into the header and rule lists; answers 0. Throws ExceptionHandle on a
  // format error.
  int LoadJumpTable(const char* text, const char* file_name);
  // The PAGE command in front of the label the table gives for key; throws ScriptError2 (line 0) when the
  // label is missing.
  ScriptCommand* ResolveJump(int32_t key) const;
  const CheckedList& JumpHeaders() const { return jump_headers_; }
  const CheckedList& JumpRules() const { return jump_rules_; }

  const char* FileName() const { return file_name_.c_str(); }
  void SetFileName(const char* name) { file_name_ = name != nullptr ? name : ""; }
  ScriptCommand* FirstCommand() const;
  // The command being executed by Run (the last one after a run).
  ScriptCommand* CurrentCommand() const { return current_command_; }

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
  // GetChar, with a "//" comment dropped up to its line end, which is read next.
  int GetTableChar();

 private:
  int ReadRun(char* buffer, size_t capacity, bool (*belongs)(int));
  ScriptCommand* StartCommand(int page) const;
  void ReadJumpTable();

  std::string file_name_;
  int32_t line_ = 1;
  const char* cursor_ = nullptr;
  unsigned char pushed_[4] = {};
  int32_t pushed_count_ = 0;
  CheckedList jump_headers_;
  CheckedList jump_rules_;
  ScriptCommand* current_command_ = nullptr;
};
