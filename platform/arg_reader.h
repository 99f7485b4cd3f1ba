#pragma once

#include <memory>

#include "platform/response_file.h"

// Splits a command line into tokens: blanks and tabs separate; \" gives a quote and a backslash before
// anything else is itself; "..." takes everything up to the next quote as it stands and joins the parts
// around it into one token. A token beginning with "@" stands for the tokens of that response file (read
// with ReadToken, where newlines separate too); response files do not nest. A missing response file ends
// the program: the box "File not found '%s'" captioned "Error", exit code 1. Tokens are cut to 255 bytes,
// never inside a double-byte character, and stay valid until the next call.
class ArgReader {
 public:
  static constexpr size_t kTokenSize = 256;

  explicit ArgReader(const char* text);
  ~ArgReader();
  ArgReader(const ArgReader&) = delete;
  ArgReader& operator=(const ArgReader&) = delete;

  // The next token, or null at the end (and at every call after it).
  const char* Next();

 private:
  const char* NextInString();

  std::unique_ptr<char[]> token_;
  const char* cursor_;
  int mode_ = 1;  // 1 reading the text, 2 reading a response file, 0 at the end
  std::unique_ptr<ResponseFile> file_;
};

// The next token of the response file into buffer (ArgReader::kTokenSize bytes), or null at its end.
char* ReadToken(char* buffer, ResponseFile& file);
