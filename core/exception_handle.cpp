/*
 * Fills an error record in two chained steps: SetSource stores a null name as empty and answers
 * the record itself, while Format answers a copy that outlives the temporary.
 */
#include "core/exception_handle.h"

#include <cstdarg>

#include "core/sjis.h"

ExceptionHandle& ExceptionHandle::SetSource(const char* file, int at_line) {
  SjisCopy(source, sizeof source, file != nullptr ? file : "");
  line = at_line;
  return *this;
}

ExceptionHandle ExceptionHandle::Format(int as_type, const void* as_pointer, const char* format, ...) {
  type = as_type;
  pointer = as_pointer;
  va_list args;
  va_start(args, format);
  SjisFormatV(message, sizeof message, format, args);
  va_end(args);
  return *this;
}
