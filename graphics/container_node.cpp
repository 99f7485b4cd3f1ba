/*
 * Keeps child nodes in a singly linked ring and passes messages, updates and drawing on to them.
 * Only the last child is stored, and its next link is the first. Visits run through a Traversal
 * registered with the container; UnlinkChild reports each leaving node to them, so a visited child
 * may change the tree.
 */
#include "graphics/container_node.h"

#include "graphics/node_message.h"

// The container holds the address of a traversal that lives on the stack only while the traversal does: its
// destructor takes it back out. GCC cannot see that through the inlining.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdangling-pointer"
ContainerNode::Traversal::Traversal(ContainerNode& owner) : owner_(&owner), outer_(owner.traversals_) {
  // Nested visits form a stack through outer_, which the destructor pops.
  owner.traversals_ = this;
}
#pragma GCC diagnostic pop

ContainerNode::Traversal::~Traversal() {
  // A null owner_ means the container died during the visit and must not be written to.
  if (owner_) owner_->traversals_ = outer_;
}

bool ContainerNode::Traversal::Begin() {
  if (!owner_) return false;
  next_ = owner_->FirstChild();
  // Fixed at the start, so a child appended during the visit lies beyond the end.
  stop_ = owner_->last_child_;
  return true;
}

Node* ContainerNode::Traversal::Next() {
  Node* const child = next_;
  if (!child) return nullptr;
  // Steps on before the child is visited, since the visit may delete it. The ring has no null end,
  // hence the test against stop_.
  next_ = child == stop_ ? nullptr : child->next_;
  return child;
}

// Take A, B, C with next_ at B and stop_ at C. If B leaves, next_ becomes C; if C leaves, stop_
// becomes B. The first line needs the old stop_, so the order matters.
void ContainerNode::Traversal::Forget(const Node* child, Node* before, Node* after) {
  if (next_ == child) next_ = child == stop_ ? nullptr : after;
  if (stop_ == child) stop_ = before == child ? nullptr : before;
}

ContainerNode::~ContainerNode() {
  for (Traversal* traversal = traversals_; traversal; traversal = traversal->outer_) {
    traversal->owner_ = nullptr;
    traversal->next_ = nullptr;
  }
}

void ContainerNode::Detach() {
  // All children are hidden before the first is destroyed. The loop below ends only if each
  // Destroy takes its child out of the ring.
  for (Node* child = last_child_; child; child = child->PrevSibling()) child->Hide();
  while (last_child_) last_child_->Destroy();
  focus_child_ = nullptr;
  Node::Detach();
}

int ContainerNode::OnMessage(int code, intptr_t a, intptr_t b) {
  if (code != NODE_COUNT) return 1;
  Node::OnMessage(code, a, b);
  ForEachChild([=](Node* child) { child->OnMessage(code, a, b); });
  return 1;
}

int ContainerNode::Send(int mode, int code, intptr_t a, intptr_t b) {
  switch (mode) {
    case NODE_SEND_SELF:
      return OnMessage(code, a, b);
    case NODE_SEND_FOCUS:
      return focus_child_ ? focus_child_->Send(mode, code, a, b) : 1;
    case NODE_SEND_FIRST:
      return last_child_ ? FirstChild()->Send(mode, code, a, b) : 1;
    case NODE_SEND_BROADCAST:
      OnMessage(code, a, b);
      ForEachChild([=](Node* child) { child->Send(mode, code, a, b); });
      return 1;
    default:
      return 1;
  }
}

void ContainerNode::Update() {
  ForEachChild([](Node* child) { child->Update(); });
}

void ContainerNode::Draw(DrawContext* context) {
  ForEachChild([context](Node* child) { child->Draw(context); });
}

Node* ContainerNode::FirstChild() const { return last_child_ ? last_child_->next_ : nullptr; }

int ContainerNode::AddChild(Node* child) {
  TakeFromParent(child);
  child->parent_ = this;
  Append(child);
  // Sent last, when the child is already linked and has its parent.
  return child->OnMessage(NODE_ATTACHED, 0, 0);
}

void ContainerNode::InsertChild(Node* child, Node* before) {
  TakeFromParent(child);
  child->parent_ = this;
  // Looked up after the child has left its old place. If `before` is the child itself, it is no
  // longer in the ring and gets appended.
  Node* const previous = RingPredecessor(last_child_, before);
  if (!previous) {
    Append(child);
    return;
  }
  // In front of the first child, `previous` is the last one; last_child_ stays and the new child
  // becomes the first.
  previous->next_ = child;
  child->next_ = before;
}

void ContainerNode::UnlinkChild(Node* child) {
  Node* const previous = RingPredecessor(last_child_, child);
  if (!previous) return;
  Node* const after = child->next_;
  for (Traversal* traversal = traversals_; traversal; traversal = traversal->outer_)
    traversal->Forget(child, previous, after);
  // A node that is its own predecessor was the only child.
  if (previous == child) {
    last_child_ = nullptr;
    return;
  }
  previous->next_ = after;
  if (last_child_ == child) last_child_ = previous;
}

void ContainerNode::SetFocus(Node* child) {
  if (child == focus_child_) return;
  if (focus_child_) focus_child_->SetFlags(kFocused, 0);
  if (child) child->SetFlags(kFocused, 1);
  focus_child_ = child;
}

void ContainerNode::TakeFromParent(Node* child) {
  ContainerNode* const old_parent = child->parent_;
  if (!old_parent) return;
  old_parent->UnlinkChild(child);
  // A move within the same container keeps the focus.
  if (old_parent != this && old_parent->focus_child_ == child) old_parent->SetFocus(nullptr);
}

void ContainerNode::Append(Node* child) {
  if (last_child_) {
    // The new last child takes over the link to the first.
    child->next_ = last_child_->next_;
    last_child_->next_ = child;
  } else {
    child->next_ = child;
  }
  last_child_ = child;
}
