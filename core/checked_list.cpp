#include "core/checked_list.h"

#include "core/list_links.h"

using Links = ListLinks<CheckedNode, CheckedList>;

CheckedNode::~CheckedNode() {
  if (owner_ != nullptr) owner_->Remove(this);
}

CheckedList::~CheckedList() { Links::DeleteAll(*this); }

void CheckedList::Insert(CheckedNode* position, CheckedNode* chain) {
  if (chain == nullptr || !Links::IsFreeChain(chain)) return;
  if (position != nullptr && position->Owner() != this) return;
  Links::Insert(*this, position, chain);
}

CheckedNode* CheckedList::Remove(CheckedNode* element) {
  if (count_ == 0 || element == nullptr || element->Owner() != this) return nullptr;
  return Links::Remove(*this, element);
}

CheckedNode* CheckedList::At(int32_t index) const {
  // From the tail, -1 is the last: n steps back from it. Computed in 64 bits, so the most negative index is
  // only out of range.
  const int64_t from_head = index >= 0 ? index : int64_t{count_} + index;
  if (from_head < 0 || from_head >= count_) return nullptr;
  const int64_t from_tail = count_ - 1 - from_head;
  CheckedNode* node = nullptr;
  if (from_tail < from_head) {
    node = tail_;
    for (int64_t i = 0; i < from_tail; ++i) node = node->Prev();
  } else {
    node = head_;
    for (int64_t i = 0; i < from_head; ++i) node = node->Next();
  }
  return node;
}
