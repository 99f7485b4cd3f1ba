#pragma once

#include <cstdint>

// Plain singly linked chains of records whose first field is `next`.

// Hangs record after the last record of the chain (record's own next is left as it is); answers the chain's
// first record.
template <class Record>
Record* SListAppend(Record* first, Record* record) {
  if (first == nullptr) return record;
  Record* last = first;
  while (last->next != nullptr) last = last->next;
  last->next = record;
  return first;
}

// The record n steps after first (0 gives first), or null when the chain ends before.
template <class Record>
Record* SListAt(Record* first, int32_t n) {
  if (n < 0) return nullptr;
  Record* record = first;
  for (; record != nullptr && n > 0; --n) record = record->next;
  return record;
}
