#pragma once

#include "core/archive4.h"

// Format 5: format 4 with 32-byte entries and names of 20 characters.
class Archive5 : public Archive4 {
 protected:
  const EntryLayout& Layout() const override;
  [[noreturn]] void ThrowDecodeError(const char* reason) const override;
};
