#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "script/variable.h"

// h = (h rotated left by 1) + byte x 0x12345678 over the bytes of text, modulo 2^32.
uint32_t HashName(const char* text);

// Script variables by name, compared without regard to case. Iteration runs in ascending order of hash,
// names of equal hash in the order they were added (save files store the variables in this order).
class VariableTable {
 public:
  VariableTable() = default;
  VariableTable(const VariableTable&) = delete;
  VariableTable& operator=(const VariableTable&) = delete;

  Variable* Find(const char* name) const;
  // Sets the value of the variable of that name, adding it when there is none. An empty name is refused
  // (null): a save file's list of variables ends at the first empty name.
  Variable* SetInt(const char* name, int32_t value);
  void Clear();
  size_t Count() const { return variables_.size(); }

  template <class Visit>
  void ForEach(Visit visit) const {
    for (const auto& entry : variables_) visit(static_cast<const Variable&>(*entry.second));
  }
  template <class Visit>
  void ForEach(Visit visit) {
    for (auto& entry : variables_) visit(*entry.second);
  }

 private:
  struct Free {
    void operator()(Variable* variable) const;
  };
  std::multimap<uint32_t, std::unique_ptr<Variable, Free>> variables_;
};
