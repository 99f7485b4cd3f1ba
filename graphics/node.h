#pragma once

#include <cstdint>

class ContainerNode;
struct DrawContext;

// The virtual base of every display object: a place in its parent's ring of children and a flag word. A node
// is made with new, attached with ContainerNode::AddChild or InsertChild, and leaves with Destroy (detach,
// then delete) or Detach (the caller keeps it).
class Node {
 public:
  static constexpr unsigned kVisible = 0x1;  // set at construction
  static constexpr unsigned kFocused = 0x4;  // kept by ContainerNode::SetFocus; the other bits are the caller's

  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // Leaves the tree: NODE_DETACHED to itself, hidden, taken out of the parent's ring; when it had the focus,
  // the focus passes to its next sibling round the ring (none when it was the only child).
  virtual void Detach();
  // Detach, then delete. Answers 0.
  virtual int Destroy();
  // NODE_COUNT adds one to the int that a points to; every code answers 1.
  virtual int OnMessage(int code, intptr_t a, intptr_t b);
  // Modes 0 to 3 (NodeSendMode) reach this node's OnMessage; any other mode answers 1.
  virtual int Send(int mode, int code, intptr_t a, intptr_t b);
  virtual void Update() {}
  virtual void Draw(DrawContext* /*context*/) {}
  virtual void SetFlags(unsigned mask, int on);
  // SetFlags(kVisible, 1) only when the node is hidden.
  virtual void Show();
  // SetFlags(kVisible, 0) only when the node is visible.
  virtual void Hide();

  ContainerNode* Parent() const { return parent_; }
  unsigned Flags() const { return flags_; }
  bool IsVisible() const { return (flags_ & kVisible) != 0; }

  // Null for the last child (and while detached), else the next child.
  Node* NextSibling() const;
  // Null for the first child (and while detached), else the child before this one.
  Node* PrevSibling() const;

 private:
  friend class ContainerNode;

  // The node of the ring ending at `last` whose next is `node`; null when node is not in that ring.
  static Node* RingPredecessor(Node* last, const Node* node);

  ContainerNode* parent_ = nullptr;
  Node* next_ = nullptr;  // the parent's ring: the last child's next is the first child
  uint16_t flags_ = kVisible;
};
