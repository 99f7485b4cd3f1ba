#pragma once

template <class Node, class List>
struct ListLinks;
class NodeList;

// An element of a NodeList: the links live in the element, which knows the list that owns it. Deleting an
// element removes it from its list first.
class ListNode {
 public:
  ListNode() = default;
  virtual ~ListNode();
  ListNode(const ListNode&) = delete;
  ListNode& operator=(const ListNode&) = delete;

  ListNode* Prev() const { return prev_; }
  ListNode* Next() const { return next_; }
  NodeList* Owner() const { return owner_; }
  // Links the next element of a chain that is not in a list yet; the chain is then inserted whole.
  void SetNext(ListNode* next) { next_ = next; }

 private:
  friend struct ListLinks<ListNode, NodeList>;
  ListNode* prev_ = nullptr;
  ListNode* next_ = nullptr;
  NodeList* owner_ = nullptr;
};
