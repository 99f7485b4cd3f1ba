#pragma once

#include <cstdint>

#include "core/checked_node.h"

// The intrusive list that refuses elements it does not own, with access by index. Itself an element, so
// lists nest; deleting a list deletes everything in it.
class CheckedList : public CheckedNode {
 public:
  CheckedList() = default;
  ~CheckedList() override;

  CheckedNode* Head() const { return head_; }
  CheckedNode* Tail() const { return tail_; }
  int32_t Count() const { return count_; }

  // Inserts a chain (elements linked through next, the last one's next null) in front of position, or at the
  // end when position is null. Does nothing when the chain is null, when an element of it is already in a
  // list, or when position is not in this list.
  void Insert(CheckedNode* position, CheckedNode* chain);
  // Unlinks the element; null, and no change, when it is null or not in this list.
  CheckedNode* Remove(CheckedNode* element);
  // Index 0 is the head, -1 the tail; null outside the list.
  CheckedNode* At(int32_t index) const;

 private:
  friend struct ListLinks<CheckedNode, CheckedList>;
  CheckedNode* head_ = nullptr;
  CheckedNode* tail_ = nullptr;
  int32_t count_ = 0;
};
