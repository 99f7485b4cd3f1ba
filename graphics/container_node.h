#pragma once

#include <cstdint>

#include "graphics/node.h"

// A node with children: a ring through the children's next links, noted by its last child, and a focus child
// that messages of NODE_SEND_FOCUS follow.
class ContainerNode : public virtual Node {
 public:
  ContainerNode() = default;
  // Does not touch the children: Destroy or Detach takes the subtree. Traversals of this container still in
  // progress (a child destroyed its parent) end where they stand.
  ~ContainerNode() override;

  // Hides every child and destroys them, from the last one backwards, so the whole subtree is deleted; then
  // leaves the tree as any node does.
  void Detach() override;
  // NODE_COUNT counts this container and goes on to every child; every code answers 1.
  int OnMessage(int code, intptr_t a, intptr_t b) override;
  // Self: own OnMessage. Focus, first: passed down that child's Send, 1 when there is none. Broadcast: own
  // OnMessage, then every child's Send; answers 1. Other modes answer 1.
  int Send(int mode, int code, intptr_t a, intptr_t b) override;
  void Update() override;
  void Draw(DrawContext* context) override;

  Node* FirstChild() const;
  Node* LastChild() const { return last_child_; }
  Node* FocusChild() const { return focus_child_; }

  // Appends the child and answers what it says to NODE_ATTACHED. A child of another container leaves that
  // ring first (and that container's focus, when it had it).
  int AddChild(Node* child);
  // Links the child in front of `before`; when `before` is null or not a child of this container, appends it.
  // Sends nothing.
  void InsertChild(Node* child, Node* before);
  // Takes the child out of the ring; a node that is not in it changes nothing. The child's own parent and
  // next links are left to the caller.
  void UnlinkChild(Node* child);
  // Moves the focus flag from the old focus child to the new one (which may be null).
  void SetFocus(Node* child);

  // Calls visit(child) for the children from the first to the one that is last now, in ring order. Safe for
  // any change of the tree during a visit: a child that leaves is not visited, one that is added is not.
  template <typename Visit>
  void ForEachChild(Visit&& visit) {
    VisitChildren([] {}, visit);
  }

 protected:
  // As ForEachChild, with `before` run first. When `before` deletes this container, nothing is visited.
  template <typename Before, typename Visit>
  void VisitChildren(Before&& before, Visit&& visit) {
    Traversal traversal(*this);
    before();
    if (!traversal.Begin()) return;
    while (Node* const child = traversal.Next()) visit(child);
  }

 private:
  // One visit in progress over the children. It follows every unlink, so that it never holds a node that left,
  // and learns when the container itself is deleted under it. Visits nest in stack order.
  class Traversal {
   public:
    explicit Traversal(ContainerNode& owner);
    ~Traversal();
    Traversal(const Traversal&) = delete;
    Traversal& operator=(const Traversal&) = delete;

    // Notes the first and the last child; false when the container is gone.
    bool Begin();
    // The next child to visit, or null at the end.
    Node* Next();

   private:
    friend class ContainerNode;
    // `child` leaves the ring; `before` and `after` were its neighbours.
    void Forget(const Node* child, Node* before, Node* after);

    ContainerNode* owner_ = nullptr;  // null once the container is deleted
    Traversal* outer_ = nullptr;
    Node* next_ = nullptr;
    Node* stop_ = nullptr;
  };

  // Takes the child from the container it is in, if any, before it joins this one.
  void TakeFromParent(Node* child);
  void Append(Node* child);

  Node* last_child_ = nullptr;
  Node* focus_child_ = nullptr;
  Traversal* traversals_ = nullptr;  // innermost first
};
