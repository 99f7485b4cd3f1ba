#pragma once

#include <cstdint>

#include "core/list_node.h"

// An intrusive doubly linked list that trusts its caller; itself an element, so lists nest into trees.
// Deleting a list deletes everything in it.
class NodeList : public ListNode {
 public:
  NodeList() = default;
  ~NodeList() override;

  ListNode* Head() const { return head_; }
  ListNode* Tail() const { return tail_; }
  int32_t Count() const { return count_; }

  // Inserts a chain (elements linked through next, the last one's next null) in front of position, or at the
  // end when position is null. No element of the chain may be in a list (checked in debug builds).
  void Insert(ListNode* position, ListNode* chain);
  // Unlinks one of this list's own elements; null when the list is empty.
  ListNode* Remove(ListNode* element);

 private:
  friend struct ListLinks<ListNode, NodeList>;
  ListNode* head_ = nullptr;
  ListNode* tail_ = nullptr;
  int32_t count_ = 0;
};
