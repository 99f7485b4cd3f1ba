/*
 * Changes a node tree while it is being updated, drawn or sent a message, and checks who is still
 * visited. Probe nodes write each visit to a shared log, and a hook on one of them makes the
 * change in the middle of the pass. The tests then compare the visits of that pass, and the
 * children left in the group, with what is expected. Nodes destroyed before their turn must drop
 * out, and the pass must still carry on with the nodes that remain.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "graphics/draw_context.h"
#include "graphics/matrix_stack.h"
#include "tests/graphics/draw_state.h"
#include "tests/graphics/probe_node.h"

namespace {

using Log = std::vector<std::string>;

// root > group > a b c d, and root > after: a node acts during its own update or draw.
struct Tree {
  Tree() {
    root->AddChild(group);
    for (ProbeLeaf* leaf : {a, b, c, d}) group->AddChild(leaf);
    root->AddChild(after);
  }
  ~Tree() { root->Destroy(); }

  // Who was visited, in order.
  std::string Visits(const char* suffix) const {
    // Log lines have the form "name action". With the suffix "draw" the tail is " draw", so "b
    // draw" adds "b" to the result and "b update" is skipped.
    std::string visits;
    const std::string tail = std::string(" ") + suffix;
    for (const std::string& line : log)
      if (line.size() > tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0)
        visits += (visits.empty() ? "" : " ") + line.substr(0, line.size() - tail.size());
    return visits;
  }

  // Declared before the nodes because members are initialised in order of declaration and each
  // node below is handed this log.
  Log log;
  ProbeGroup* root = new ProbeGroup("root", log);
  ProbeGroup* group = new ProbeGroup("group", log);
  ProbeLeaf* a = new ProbeLeaf("a", log);
  ProbeLeaf* b = new ProbeLeaf("b", log);
  ProbeLeaf* c = new ProbeLeaf("c", log);
  ProbeLeaf* d = new ProbeLeaf("d", log);
  ProbeLeaf* after = new ProbeLeaf("after", log);
};

class NodeTraversal : public ::testing::Test {
 protected:
  NodeTraversal() { MatrixStackInit(128); }
  // Runs after the test body, so trees local to a test are gone before the stack is freed.
  ~NodeTraversal() override { MatrixStackFree(); }
};

TEST_F(NodeTraversal, SurvivesAnyChangeOfTheTreeDuringUpdateAndDraw) {
  // A pass ends at the last child noted when it began: the added "e" is not visited until the next
  // pass. A node moved to a place already passed is missed this time: when b puts c in front of a,
  // the pass gives a b d, while the new order is c a b d.
  struct Case {
    const char* what;
    char actor;
    void (*act)(Tree&);
    const char* visits;
    const char* next_pass;  // the children of the group at the next pass
  } const cases[] = {
      {"destroys itself", 'b', [](Tree& t) { t.b->Destroy(); }, "root group a b c d after", "a c d"},
      {"destroys its next sibling", 'b', [](Tree& t) { t.c->Destroy(); }, "root group a b d after", "a b d"},
      {"destroys the noted last child", 'b', [](Tree& t) { t.d->Destroy(); }, "root group a b c after", "a b c"},
      {"destroys the rest", 'b', [](Tree& t) { t.c->Destroy(), t.d->Destroy(); }, "root group a b after", "a b"},
      {"destroys a visited sibling", 'b', [](Tree& t) { t.a->Destroy(); }, "root group a b c d after", "b c d"},
      {"the last destroys itself", 'd', [](Tree& t) { t.d->Destroy(); }, "root group a b c d after", "a b c"},
      {"adds a child", 'b', [](Tree& t) { t.group->AddChild(new ProbeLeaf("e", t.log)); },
       "root group a b c d after", "a b c d e"},
      {"moves its next sibling in front", 'b', [](Tree& t) { t.group->InsertChild(t.c, t.a); },
       "root group a b d after", "c a b d"},
      {"moves the last child away", 'b', [](Tree& t) { t.root->AddChild(t.d); }, "root group a b c after", "a b c"},
      {"detaches the root's last child", 'b', [](Tree& t) { t.after->Destroy(); }, "root group a b c d", "a b c d"},
      {"destroys its group", 'b', [](Tree& t) { t.group->Destroy(); }, "root group a b after", nullptr},
  };
  for (const bool drawing : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + (drawing ? " (draw)" : " (update)"));
      // The action destroys or moves nodes, so each case needs a fresh tree in both modes.
      Tree tree;
      ProbeLeaf* const actor = c.actor == 'b' ? tree.b : tree.d;
      (drawing ? actor->on_draw : actor->on_update) = [&tree, act = c.act] { act(tree); };
      DrawContext context;
      if (drawing) {
        tree.root->Draw(&context);
      } else {
        tree.root->Update();
      }
      EXPECT_EQ(tree.Visits(drawing ? "draw" : "update"), c.visits);
      // Null marks the case in which the group itself was destroyed, so its pointer must not be
      // followed.
      if (c.next_pass) {
        EXPECT_EQ(ChildNames(*tree.group), c.next_pass);
      }
    }
  }
  ExpectDrawStateRestored();
}

TEST_F(NodeTraversal, AGroupThatDestroysItselfInItsCallbackVisitsNothing) {
  // The callback below captures nothing, so it reaches the tree through a static pointer.
  static Tree* tree;
  Tree t;
  tree = &t;
  t.group->callback = [](PlacedNode*) { return tree->group->Destroy(); };
  t.root->Update();
  // The group logs its own update before its callback runs, so it appears here although none of
  // its children do. The root still goes on to "after".
  EXPECT_EQ(t.Visits("update"), "root group after");
  EXPECT_EQ(ChildNames(*t.root), "after");
}

TEST_F(NodeTraversal, NestedVisitsOfOneContainerEachFollowTheChange) {
  // x destroys d when it gets the test's message: d is the noted last child of both visits in progress.
  struct Destroyer : ProbeLeaf {
    using ProbeLeaf::ProbeLeaf;
    int OnMessage(int code, intptr_t a, intptr_t b) override {
      // The pointer is cleared before Destroy runs, so a second 0x7000 message cannot destroy the
      // same node again.
      if (code == 0x7000 && victim) std::exchange(victim, nullptr)->Destroy();
      return ProbeLeaf::OnMessage(code, a, b);
    }
    Node* victim = nullptr;
  };
  Tree t;
  Destroyer* const x = new Destroyer("x", t.log);
  t.group->InsertChild(x, t.c);
  x->victim = t.d;
  // The broadcast starts while the group's update is standing at b, which puts two visits of the
  // same container in progress when d disappears.
  t.b->on_update = [&t] { t.group->Send(NODE_SEND_BROADCAST, 0x7000, 0, 0); };
  t.root->Update();
  EXPECT_EQ(t.Visits("got"), "group a b x c");
  EXPECT_EQ(t.Visits("update"), "root group a b x c after");
  EXPECT_EQ(ChildNames(*t.group), "a b x c");
}

}  // namespace
