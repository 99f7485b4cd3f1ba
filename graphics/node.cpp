/*
 * Takes a node out of its parent's ring of children and answers sibling queries there. The ring is
 * linked forwards through next_, so finding a predecessor means walking it.
 */
#include "graphics/node.h"

#include "graphics/container_node.h"
#include "graphics/node_message.h"

void Node::Detach() {
  // Sent while parent_ and next_ are still set, so an override can still reach its old place in
  // the tree.
  OnMessage(NODE_DETACHED, 0, 0);
  Hide();
  ContainerNode* const parent = parent_;
  if (!parent) return;
  // Read before the unlinking, because the focus may pass to it below; an only child is its own
  // next, which gives null.
  Node* const old_next = next_;
  parent->UnlinkChild(this);
  if (parent->FocusChild() == this) parent->SetFocus(old_next == this ? nullptr : old_next);
  parent_ = nullptr;
  next_ = nullptr;
}

int Node::Destroy() {
  Detach();
  delete this;
  return 0;
}

int Node::OnMessage(int code, intptr_t a, intptr_t /*b*/) {
  if (code == NODE_COUNT) ++*reinterpret_cast<int*>(a);
  return 1;
}

int Node::Send(int mode, int code, intptr_t a, intptr_t b) {
  if (mode < NODE_SEND_SELF || mode > NODE_SEND_BROADCAST) return 1;
  return OnMessage(code, a, b);
}

void Node::SetFlags(unsigned mask, int on) {
  flags_ = static_cast<uint16_t>(on ? flags_ | mask : flags_ & ~mask);
}

void Node::Show() {
  if (!IsVisible()) SetFlags(kVisible, 1);
}

void Node::Hide() {
  if (IsVisible()) SetFlags(kVisible, 0);
}

Node* Node::NextSibling() const {
  if (!parent_ || parent_->LastChild() == this) return nullptr;
  return next_;
}

Node* Node::PrevSibling() const {
  if (!parent_ || parent_->FirstChild() == this) return nullptr;
  return RingPredecessor(parent_->LastChild(), this);
}

Node* Node::RingPredecessor(Node* last, const Node* node) {
  if (!last || !node) return nullptr;
  Node* candidate = last;
  // Testing after entry lets a ring of one find the node as its own predecessor.
  do {
    if (candidate->next_ == node) return candidate;
    candidate = candidate->next_;
  } while (candidate != last);
  return nullptr;
}
