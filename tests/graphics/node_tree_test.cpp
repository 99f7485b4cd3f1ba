/*
 * Pins down how a container keeps its children in a ring, hands focus among them, passes messages
 * to them and lets them go. Probe nodes log every message and destruction, so most tests clear the
 * log after the setup, act, and compare the exact sequence. The fixture owns a root, and nodes
 * still below it at the end go with it. Nodes that a test detaches, unlinks or never adds must be
 * destroyed by that test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/container_node.h"
#include "graphics/node_message.h"
#include "tests/graphics/probe_node.h"

namespace {

using Log = std::vector<std::string>;

class NodeTree : public ::testing::Test {
 protected:
  ~NodeTree() override { root->Destroy(); }

  ProbeLeaf* Leaf(const char* name) { return new ProbeLeaf(name, log); }
  ProbeGroup* Group(const char* name) { return new ProbeGroup(name, log); }
  ProbeLeaf* AddLeaf(ContainerNode& parent, const char* name) {
    ProbeLeaf* const leaf = Leaf(name);
    parent.AddChild(leaf);
    return leaf;
  }

  // Must stay ahead of root, whose initialiser calls Group and hands the log on.
  Log log;
  ProbeGroup* root = Group("root");
};

TEST_F(NodeTree, AddAndInsertKeepTheRingInOrder) {
  ProbeLeaf* const a = Leaf("a");
  a->attached_answer = 7;
  EXPECT_EQ(root->AddChild(a), 7);  // the child's answer to NODE_ATTACHED
  ProbeLeaf* const c = AddLeaf(*root, "c");
  EXPECT_EQ(ChildNames(*root), "a c");

  // Dropping the messages from AddChild lets the check below prove that the insertions alone log
  // nothing.
  log.clear();
  root->InsertChild(Leaf("x"), a);  // before the first: becomes first, last unchanged
  EXPECT_EQ(root->LastChild(), c);
  root->InsertChild(Leaf("b"), c);
  root->InsertChild(Leaf("d"), nullptr);
  EXPECT_EQ(ChildNames(*root), "x a b c d");
  // The streamed log.front() is evaluated only if the expectation fails, so it is not called on an
  // empty log.
  EXPECT_TRUE(log.empty()) << "InsertChild sends nothing: " << log.front();

  // Before a node that is no child of this container (detached, or another's child): appended.
  ProbeLeaf* const loose = Leaf("loose");
  ProbeGroup* const other = Group("other");
  ProbeLeaf* const foreign = AddLeaf(*other, "foreign");
  root->InsertChild(Leaf("y"), loose);
  root->InsertChild(Leaf("z"), foreign);
  EXPECT_EQ(ChildNames(*root), "x a b c d y z");
  EXPECT_EQ(ChildNames(*other), "foreign");
  // Before itself: it is no child once it has left its place.
  root->InsertChild(a, a);
  EXPECT_EQ(ChildNames(*root), "x b c d y z a");

  // Although the children form a ring, the sibling accessors stop at its ends: the first child has
  // no previous sibling and the last no next one. Having served as the position for an insertion
  // has not linked the loose node to anything.
  EXPECT_EQ(a->Parent(), root);
  EXPECT_EQ(root->FirstChild()->PrevSibling(), nullptr);
  EXPECT_EQ(a->NextSibling(), nullptr);
  EXPECT_EQ(loose->NextSibling(), nullptr);
  EXPECT_EQ(loose->PrevSibling(), nullptr);
  // Neither node was ever added to the root, so the fixture would not reach them. The foreign leaf
  // goes with its own container.
  loose->Destroy();
  other->Destroy();
}

TEST_F(NodeTree, UnlinkChildLeavesTheLinksOfTheChildToTheCaller) {
  ProbeLeaf* const a = AddLeaf(*root, "a");
  ProbeLeaf* const b = AddLeaf(*root, "b");
  ProbeLeaf* const c = AddLeaf(*root, "c");
  root->UnlinkChild(c);  // the last child moves back
  EXPECT_EQ(root->LastChild(), b);
  root->UnlinkChild(c);  // no longer in the ring: nothing
  EXPECT_EQ(ChildNames(*root), "a b");
  root->UnlinkChild(a);
  root->UnlinkChild(b);  // a sole child empties the ring
  EXPECT_EQ(root->LastChild(), nullptr);
  EXPECT_EQ(root->FirstChild(), nullptr);
  // Unlinking takes the node out of the ring but does not reset its parent pointer.
  EXPECT_EQ(c->Parent(), root);
  // The root no longer knows these leaves, so its Destroy cannot free them a second time.
  for (ProbeLeaf* leaf : {a, b, c}) delete leaf;
}

TEST_F(NodeTree, FocusPassesToTheNextSiblingRoundTheRingOnDetach) {
  // Indices refer to the order before the detach. With three children and the last one focused,
  // detaching index 2 moves the focus round to index 0.
  struct Case {
    int children;
    int focused;
    int detached;
    int expected_focus;  // index among the children before the detach; -1 none
  } const cases[] = {
      {3, 1, 1, 2},   // the middle child: to the next one
      {3, 2, 2, 0},   // the last child: round to the first
      {1, 0, 0, -1},  // the only child: nobody
      {3, 0, 2, 0},   // another child leaves: the focus stays
  };
  for (const Case& c : cases) {
    ProbeGroup* const parent = Group("parent");
    std::vector<ProbeLeaf*> children;
    const char* const names[] = {"c0", "c1", "c2"};
    for (int i = 0; i < c.children; ++i) children.push_back(AddLeaf(*parent, names[i]));
    parent->SetFocus(children[c.focused]);
    children[c.detached]->Detach();

    Node* const expected = c.expected_focus < 0 ? nullptr : children[c.expected_focus];
    EXPECT_EQ(parent->FocusChild(), expected) << c.focused << " then " << c.detached;
    // Checks the flag on every child, the detached one included, so a focus flag left behind on
    // the old holder would show.
    for (ProbeLeaf* child : children)
      EXPECT_EQ((child->Flags() & Node::kFocused) != 0, child == expected) << child->Name();
    EXPECT_EQ(children[c.detached]->Parent(), nullptr);
    EXPECT_FALSE(children[c.detached]->IsVisible());
    // A detached leaf survives and belongs to the caller, while its former siblings go with the
    // parent.
    delete children[c.detached];
    parent->Destroy();
  }
}

TEST_F(NodeTree, FlagsChangeOnlyWhenTheyMust) {
  ProbeLeaf* const a = AddLeaf(*root, "a");
  ProbeLeaf* const b = AddLeaf(*root, "b");
  log.clear();
  a->Show();  // visible already
  root->SetFocus(a);
  root->SetFocus(a);
  root->SetFocus(b);
  a->Hide();
  a->Hide();
  a->Show();
  root->SetFocus(nullptr);
  // Eight calls give six lines: the first Show, the repeated SetFocus(a) and the repeated Hide
  // change nothing, while moving the focus from a to b gives two, with the old holder told first.
  EXPECT_EQ(log, (Log{"a focus", "a unfocus", "b focus", "a hide", "a show", "b unfocus"}));
  EXPECT_EQ(a->Flags(), Node::kVisible);
}

TEST_F(NodeTree, SendFollowsItsMode) {
  ProbeGroup* const menu = Group("menu");
  root->AddChild(menu);
  ProbeLeaf* const item = AddLeaf(*menu, "item");
  AddLeaf(*menu, "other");
  ProbeLeaf* const tail = AddLeaf(*root, "tail");
  constexpr int kProbe = 0x7000;

  log.clear();
  // The answer 1 comes back when nobody receives the message; a probe that does receive it answers
  // 100.
  EXPECT_EQ(root->Send(NODE_SEND_FOCUS, kProbe, 0, 0), 1);  // no focus child: reaches nobody
  EXPECT_TRUE(log.empty());
  root->SetFocus(menu);
  log.clear();
  // Having the focus is not enough for a container: the search goes down through focus children,
  // and the menu does not stand in for the missing one.
  EXPECT_EQ(root->Send(NODE_SEND_FOCUS, kProbe, 0, 0), 1);  // the menu has no focus child
  EXPECT_TRUE(log.empty());
  menu->SetFocus(item);

  // The focus mode goes root, menu, item and delivers only at the end of that chain. The first
  // mode reaches the item too, since menu is the root's first child and item the menu's. A
  // broadcast visits a parent before its children and answers 1 whatever they answer. Modes
  // outside the known ones deliver nothing.
  struct Case {
    int mode;
    int answer;
    Log reached;
  } const cases[] = {
      {NODE_SEND_SELF, 100, {"root got"}},
      {NODE_SEND_FOCUS, 100, {"item got"}},
      {NODE_SEND_FIRST, 100, {"item got"}},
      {NODE_SEND_BROADCAST, 1, {"root got", "menu got", "item got", "other got", "tail got"}},
      {4, 1, {}},
      {-1, 1, {}},
  };
  for (const Case& c : cases) {
    log.clear();
    EXPECT_EQ(root->Send(c.mode, kProbe, 0, 0), c.answer) << c.mode;
    EXPECT_EQ(log, c.reached) << c.mode;
  }
  log.clear();
  EXPECT_EQ(tail->Send(7, kProbe, 0, 0), 1);  // a leaf's unknown mode too
  // A leaf has nobody to pass the message to and takes it itself, even without having the focus.
  EXPECT_EQ(tail->Send(NODE_SEND_FOCUS, kProbe, 0, 0), 100);
  EXPECT_EQ(log, Log{"tail got"});

  int count = 0;
  EXPECT_EQ(root->OnMessage(NODE_COUNT, reinterpret_cast<intptr_t>(&count), 0), 1);
  // The root counts itself: root, menu, item, other and tail.
  EXPECT_EQ(count, 5);
}

TEST_F(NodeTree, DetachingAContainerDestroysItsSubtreeFromTheLastChild) {
  ProbeGroup* const box = Group("box");
  root->AddChild(box);
  AddLeaf(*box, "a");
  ProbeGroup* const inner = Group("inner");
  box->AddChild(inner);
  AddLeaf(*inner, "i");
  ProbeLeaf* const c = AddLeaf(*box, "c");
  // Focusing the last child makes the focus travel during the teardown: when c goes it passes
  // round the ring to a, the first child, so inner never receives it.
  box->SetFocus(c);

  log.clear();
  box->Detach();
  // The whole row of children is hidden before the first one is destroyed. Then each child goes
  // completely, with its own subtree, before the one in front of it is touched.
  EXPECT_EQ(log, (Log{"c hide", "inner hide", "a hide",                      // hidden, last first
                      "c detached", "c unfocus", "a focus", "~c",            // the focus passes on as they go
                      "i hide", "i detached", "~i", "inner detached", "~inner",
                      "a detached", "a unfocus", "~a",
                      "box detached", "box hide"}));
  EXPECT_EQ(box->LastChild(), nullptr);
  EXPECT_EQ(box->FocusChild(), nullptr);
  EXPECT_EQ(box->Parent(), nullptr);
  EXPECT_EQ(root->LastChild(), nullptr);
  box->Destroy();  // detached and empty already: just deleted
}

TEST_F(NodeTree, AddChildMovesANodeOutOfItsOldRingOnly) {
  ProbeGroup* const from = Group("from");
  root->AddChild(from);
  AddLeaf(*from, "a");
  ProbeGroup* const moving = Group("moving");
  from->AddChild(moving);
  AddLeaf(*moving, "m");
  AddLeaf(*from, "c");
  from->SetFocus(moving);
  ProbeGroup* const to = Group("to");
  root->AddChild(to);
  AddLeaf(*to, "t");

  log.clear();
  to->AddChild(moving);
  EXPECT_EQ(log, (Log{"moving unfocus", "moving attached"}));  // not hidden, not detached, children kept
  EXPECT_EQ(ChildNames(*from), "a c");
  // Unlike Detach, a move does not pass the focus on: the old container ends up with none,
  // although a and c are still there.
  EXPECT_EQ(from->FocusChild(), nullptr);
  EXPECT_EQ(ChildNames(*to), "t moving");
  EXPECT_EQ(ChildNames(*moving), "m");
  EXPECT_EQ(moving->Parent(), to);

  // The last child of "from" is c at this point, and it lands directly before "moving".
  to->InsertChild(from->LastChild(), moving);  // InsertChild moves the same way
  EXPECT_EQ(ChildNames(*from), "a");
  EXPECT_EQ(ChildNames(*to), "t c moving");
  to->SetFocus(moving);
  to->AddChild(to->FirstChild());  // within one container: to the end, the focus stays
  EXPECT_EQ(ChildNames(*to), "c moving t");
  EXPECT_EQ(to->FocusChild(), moving);
}

TEST_F(NodeTree, CallbacksRunOnUpdateAndOnNodeCallback) {
  // The callback captures nothing, so the log is reached through a static pointer, set anew for
  // this test's fixture.
  static Log* calls;
  calls = &log;
  const Placement::Callback note = [](PlacedNode* placed) {
    // A cross-cast: the callback gets a PlacedNode, and the probe classes are also Named. For a
    // node that is not, the reference cast would throw std::bad_cast.
    calls->push_back(dynamic_cast<Named&>(*placed).Name() + " callback");
    return 5;
  };
  root->callback = note;
  ProbeLeaf* const leaf = AddLeaf(*root, "leaf");
  leaf->callback = note;

  log.clear();
  root->Update();
  // A container's own callback runs after its update is logged and before its children are
  // updated.
  EXPECT_EQ(log, (Log{"root update", "root callback", "leaf update", "leaf callback"}));
  log.clear();
  // The message runs the callback of the receiving node only, and the answer is 0, not the 5 the
  // callback returned.
  EXPECT_EQ(root->OnMessage(NODE_CALLBACK, 0, 0), 0);
  EXPECT_EQ(leaf->OnMessage(NODE_CALLBACK, 0, 0), 0);
  EXPECT_EQ(log, (Log{"root callback", "leaf callback"}));
  root->callback = nullptr;
  EXPECT_EQ(root->OnMessage(NODE_CALLBACK, 0, 0), 0);
}

}  // namespace
