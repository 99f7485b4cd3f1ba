/*
 * Keeps script variables in a multimap keyed by the hash of the upper-cased name. A lookup narrows
 * the map to one hash and then compares names, so colliding names stay apart. SetInt looks up
 * first and adds a pool element only when that fails, which keeps each name single.
 */
#include "script/variable_table.h"

#include <cstring>

#include "script/script_util.h"

namespace {

uint32_t Hash(const char* text, bool upper) {
  uint32_t h = 0;
  for (; *text != '\0'; ++text) {
    const char c = upper ? AsciiUpper(*text) : *text;
    // The cast through unsigned char keeps bytes from 0x80 up from being sign-extended.
    h = ((h << 1) | (h >> 31)) + static_cast<uint32_t>(static_cast<unsigned char>(c)) * 0x12345678u;
  }
  return h;
}

}  // namespace

uint32_t HashName(const char* text) { return Hash(text, false); }

void VariableTable::Free::operator()(Variable* variable) const { PoolDelete(BlockPool16, variable); }

Variable* VariableTable::Find(const char* name) const {
  const auto range = variables_.equal_range(Hash(name, true));
  for (auto entry = range.first; entry != range.second; ++entry)
    if (EqualsIgnoreCase(entry->second->name.get(), name)) return entry->second.get();
  return nullptr;
}

Variable* VariableTable::SetInt(const char* name, int32_t value) {
  if (name == nullptr || *name == '\0') return nullptr;
  if (Variable* variable = Find(name)) {
    variable->value = value;
    return variable;
  }
  const size_t size = std::strlen(name) + 1;
  // Owned with its deleter from the start, so a failing name allocation gives the element back to
  // the pool.
  std::unique_ptr<Variable, Free> variable(PoolNew<Variable>(BlockPool16));
  variable->hash = Hash(name, true);
  variable->name.reset(new char[size]);
  std::memcpy(variable->name.get(), name, size);
  variable->value = value;
  const uint32_t hash = variable->hash;
  return variables_.emplace(hash, std::move(variable))->second.get();
}

void VariableTable::Clear() { variables_.clear(); }
