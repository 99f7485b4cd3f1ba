#pragma once

#include <cstdint>

// The one error the caller cannot continue from, thrown and caught by value. Built as
//   throw ExceptionHandle().SetSource("archive", __LINE__).Format(0, nullptr, "...", ...);
struct ExceptionHandle {
  static constexpr int kTextSize = 256;

  char source[kTextSize] = {};  // the file that threw, or the script file of a script error
  int32_t line = 0;
  const void* pointer = nullptr;
  char message[kTextSize] = {};
  int32_t type = 0;  // 0 an error; 1 a quiet end of the program

  ExceptionHandle() = default;

  // Copies the name (cut at 255 bytes on a character boundary) and the line; answers this record.
  ExceptionHandle& SetSource(const char* file, int line);

  // Sets type and pointer and formats the message (cut at 255 bytes); answers a copy of the record.
  ExceptionHandle Format(int type, const void* pointer, const char* format, ...)
      __attribute__((format(printf, 4, 5)));
};
