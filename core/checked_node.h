#pragma once

template <class Node, class List>
struct ListLinks;
class CheckedList;

// An element of a CheckedList, laid out as ListNode. Deleting an element removes it from its list first.
class CheckedNode {
 public:
  CheckedNode() = default;
  virtual ~CheckedNode();
  CheckedNode(const CheckedNode&) = delete;
  CheckedNode& operator=(const CheckedNode&) = delete;

  CheckedNode* Prev() const { return prev_; }
  CheckedNode* Next() const { return next_; }
  CheckedList* Owner() const { return owner_; }
  // Links the next element of a chain that is not in a list yet; the chain is then inserted whole.
  void SetNext(CheckedNode* next) { next_ = next; }

 private:
  friend struct ListLinks<CheckedNode, CheckedList>;
  CheckedNode* prev_ = nullptr;
  CheckedNode* next_ = nullptr;
  CheckedList* owner_ = nullptr;
};
