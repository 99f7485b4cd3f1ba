#include "core/node_list.h"

#include "core/diagnostics.h"
#include "core/list_links.h"

using Links = ListLinks<ListNode, NodeList>;

ListNode::~ListNode() {
  if (owner_ != nullptr) owner_->Remove(this);
}

NodeList::~NodeList() { Links::DeleteAll(*this); }

void NodeList::Insert(ListNode* position, ListNode* chain) {
#ifndef NDEBUG
  // An element that another list still owns would leave both lists corrupt.
  ASSERT(Links::IsFreeChain(chain));
#endif
  Links::Insert(*this, position, chain);
}

ListNode* NodeList::Remove(ListNode* element) {
  if (count_ == 0) return nullptr;
  return Links::Remove(*this, element);
}
