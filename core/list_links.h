#pragma once

// The linking shared by both list families (ListNode/NodeList and CheckedNode/CheckedList), which have the
// same layout: an element knows its neighbours and its owner; a list knows its head, its tail and its count.
template <class Node, class List>
struct ListLinks {
  // True when no element of the chain is in a list.
  static bool IsFreeChain(const Node* chain) {
    for (const Node* node = chain; node != nullptr; node = node->next_)
      if (node->owner_ != nullptr) return false;
    return true;
  }

  // Links the chain in front of position (at the end when position is null), taking every element.
  static void Insert(List& list, Node* position, Node* chain) {
    Node* last = chain;
    for (Node* node = chain; node != nullptr; node = node->next_) {
      node->owner_ = &list;
      ++list.count_;
      if (node->next_ != nullptr) node->next_->prev_ = node;
      last = node;
    }
    if (position != nullptr) {
      Node* before = position->prev_;
      chain->prev_ = before;
      if (before != nullptr) {
        before->next_ = chain;
      } else {
        list.head_ = chain;
      }
      last->next_ = position;
      position->prev_ = last;
      return;
    }
    chain->prev_ = list.tail_;
    if (list.tail_ != nullptr) {
      list.tail_->next_ = chain;
    } else {
      list.head_ = chain;
    }
    list.tail_ = last;
  }

  // Unlinks an element of the list and clears its links and owner.
  static Node* Remove(List& list, Node* element) {
    if (element->prev_ != nullptr) {
      element->prev_->next_ = element->next_;
    } else {
      list.head_ = element->next_;
    }
    if (element->next_ != nullptr) {
      element->next_->prev_ = element->prev_;
    } else {
      list.tail_ = element->prev_;
    }
    element->prev_ = element->next_ = nullptr;
    element->owner_ = nullptr;
    --list.count_;
    return element;
  }

  // Deletes every element, head first, through its virtual destructor (which removes it).
  static void DeleteAll(List& list) {
    while (list.count_ != 0) delete list.head_;
  }
};
