#include "core/act.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/exception_handle.h"
#include "host/message_box.h"

namespace {

// Every message a task receives, as "<task> <message>[ <child>]"; tasks are named by their data.
std::vector<std::string> messages;
// What a task does on its next ACTMSG_EXEC, once.
std::map<ACT*, std::function<void()>> on_exec;

const char* NameOf(const ACT* task) { return static_cast<const char*>(task->data); }

int LogProc(ACT* task, int message, intptr_t a, intptr_t) {
  static const char* const kNames[] = {"", "make", "kill", "childkill", "link", "exec", "execend"};
  std::string line = std::string(NameOf(task)) + " " + kNames[message];
  if (message == ACTMSG_CHILDKILL) line += std::string(" ") + NameOf(reinterpret_cast<ACT*>(a));
  messages.push_back(line);
  if (messages.size() > 10000) throw std::runtime_error("a walk that does not end");
  if (message == ACTMSG_EXEC) {
    const auto found = on_exec.find(task);
    if (found != on_exec.end()) {
      const std::function<void()> action = std::move(found->second);
      on_exec.erase(found);
      action();
    }
  }
  return message == ACTMSG_EXECEND ? 7 : 0;
}

ACT* Make(const char* name) { return MakeACT(LogProc, const_cast<char*>(name)); }

// The tree's own API links only under level roots; deeper trees are built by hand, as LinkACT would.
void AttachUnder(ACT* parent, ACT* child) {
  if (parent->last_child == nullptr) {
    child->next_sibling = child;
  } else {
    child->next_sibling = parent->last_child->next_sibling;
    parent->last_child->next_sibling = child;
  }
  parent->last_child = child;
  child->parent = parent;
}

// The children of a task, first to last, by name ("-" for a task without data).
std::string ChildrenOf(const ACT* parent) {
  std::string names;
  if (parent->last_child == nullptr) return names;
  const ACT* child = parent->last_child;
  do {
    child = child->next_sibling;
    if (!names.empty()) names += ' ';
    names += child->data != nullptr ? NameOf(child) : "-";
  } while (child != parent->last_child);
  return names;
}

// The exec messages logged since the last call: "A" for ACTMSG_EXEC, "A/" for ACTMSG_EXECEND.
std::string TakeRuns() {
  std::string runs;
  for (const std::string& line : messages) {
    const size_t blank = line.find(' ');
    const std::string message = line.substr(blank + 1);
    if (message != "exec" && message != "execend") continue;
    if (!runs.empty()) runs += ' ';
    runs += line.substr(0, blank) + (message == "execend" ? "/" : "");
  }
  messages.clear();
  return runs;
}

class ActTree : public testing::Test {
 protected:
  void SetUp() override {
    messages.clear();
    on_exec.clear();
    InitACT();
  }
  void TearDown() override { TermACT(); }
};

TEST_F(ActTree, PoolHandsOutRecord16FirstAndTheLastFreedNext) {
  ACT* const pool = GetACTLevelRoot(0);
  for (int level = 0; level < kACTLevelCount; ++level) EXPECT_EQ(GetACTLevelRoot(level), pool + level);

  ACT* const a = Make("a");
  EXPECT_EQ(a, pool + 16);
  EXPECT_EQ(a->flags, kACTFlagRun);
  EXPECT_EQ(a->parent, nullptr);
  EXPECT_EQ(messages, std::vector<std::string>{"a make"});
  ACT* const b = MakeACT(nullptr, nullptr);
  EXPECT_EQ(b, pool + 17);

  EXPECT_EQ(DeleteACT(a), 0);
  EXPECT_EQ(DeleteACT(b), 0);
  EXPECT_EQ(MakeACT(nullptr, nullptr), b);
  EXPECT_EQ(MakeACT(nullptr, nullptr), a);

  // A second delete of a free record must not put it in the free list twice.
  DeleteACT(a);
  DeleteACT(a);
  EXPECT_EQ(MakeACT(nullptr, nullptr), a);
  EXPECT_NE(MakeACT(nullptr, nullptr), a);
}

TEST_F(ActTree, The113thMakeThrowsAndChangesNothing) {
  std::vector<ACT*> made;
  for (int i = 0; i < kACTPoolSize - kACTLevelCount; ++i) made.push_back(MakeACT(nullptr, nullptr));
  for (int attempt = 0; attempt < 2; ++attempt) {
    try {
      MakeACT(LogProc, const_cast<char*>("x"));
      FAIL() << "the pool is used up";
    } catch (const ExceptionHandle& error) {
      EXPECT_STREQ(error.source, "act");
      EXPECT_EQ(error.line, 224);
      EXPECT_EQ(error.type, 0);
      EXPECT_STREQ(error.message, "MakeACT: Empty Memory!!");
    }
  }
  EXPECT_TRUE(messages.empty());
  DeleteACT(made[40]);
  EXPECT_EQ(MakeACT(nullptr, nullptr), made[40]);
}

TEST_F(ActTree, KillRunsFromTheLastChildDownEachSubtreeFirst) {
  ACT* const q = Make("Q");
  LinkACT(0, q);
  ACT* const p = Make("P");
  AttachUnder(q, p);
  ACT* const children[] = {Make("T1"), Make("T2"), Make("T3")};
  for (ACT* child : children) AttachUnder(p, child);
  ACT* const grandchild = Make("T3a");
  AttachUnder(children[2], grandchild);
  messages.clear();

  KillACT(p);
  const std::vector<std::string> expected = {
      "T3 childkill T3a", "T3a kill",  // T3's own children die before T3
      "P childkill T3",   "T3 kill",   //
      "P childkill T2",   "T2 kill",   //
      "P childkill T1",   "T1 kill",   //
      "Q childkill P",    "P kill",    // then P leaves its parent and dies; its record is kept
  };
  EXPECT_EQ(messages, expected);
  EXPECT_EQ(p->parent, nullptr);
  EXPECT_EQ(p->next_sibling, nullptr);
  EXPECT_EQ(p->last_child, nullptr);
  EXPECT_EQ(q->last_child, nullptr);
  // The children were freed in kill order, so they come back the other way round.
  EXPECT_EQ(MakeACT(nullptr, nullptr), children[0]);
  EXPECT_EQ(MakeACT(nullptr, nullptr), children[1]);
  EXPECT_EQ(MakeACT(nullptr, nullptr), children[2]);
  EXPECT_EQ(MakeACT(nullptr, nullptr), grandchild);
}

TEST_F(ActTree, ExecRunsTheTaskAroundItsRunnableChildren) {
  ACT* const a = Make("A");
  ACT* const b = Make("B");
  ACT* const c = Make("C");
  for (ACT* task : {a, b, c}) LinkACT(3, task);
  AttachUnder(b, Make("B1"));
  AttachUnder(c, Make("C1"));
  b->flags = 0;
  messages.clear();

  EXPECT_EQ(ExecACT(GetACTLevelRoot(3)), 0);  // a root has no callback
  EXPECT_EQ(TakeRuns(), "A A/ C C1 C1/ C/");   // B and its child get nothing
  EXPECT_EQ(ExecACT(c), 7);                    // the answer to ACTMSG_EXECEND
}

TEST_F(ActTree, ExecLevelsRunsEachLevelInAscendingOrder) {
  static const char* const kLevelNames[] = {"0", "1", "2",  "3",  "4",  "5",  "6",  "7",
                                            "8", "9", "10", "11", "12", "13", "14", "15"};
  for (int level = 0; level < kACTLevelCount; ++level) LinkACT(level, Make(kLevelNames[level]));
  struct Case {
    int first;
    int last;
    const char* runs;
  } const cases[] = {
      {5, 14, "5 6 7 8 9 10 11 12 13 14"},
      {15, -1, "15"},
      {0, 0, "0"},
      {14, -1, "14 15"},
      {3, 2, ""},
  };
  for (const Case& c : cases) {
    messages.clear();
    ExecACTLevels(c.first, c.last);
    std::string runs;  // the levels that got ACTMSG_EXEC
    for (const std::string& line : messages) {
      const size_t blank = line.find(' ');
      if (line.substr(blank) == " exec") runs += (runs.empty() ? "" : " ") + line.substr(0, blank);
    }
    EXPECT_EQ(runs, c.runs) << c.first << ".." << c.last;
  }
}

TEST_F(ActTree, LinkAppendsToALevelAndMovesALinkedTask) {
  ACT* const a = Make("A");
  ACT* const b = Make("B");
  ACT* const c = Make("C");
  for (ACT* task : {a, b, c}) LinkACT(1, task);
  EXPECT_EQ(ChildrenOf(GetACTLevelRoot(1)), "A B C");
  EXPECT_EQ(b->parent, GetACTLevelRoot(1));

  LinkACT(2, b);  // out of level 1's ring first: in two rings it would run twice
  LinkACT(1, a);  // to the end of its own level
  EXPECT_EQ(ChildrenOf(GetACTLevelRoot(1)), "C A");
  EXPECT_EQ(ChildrenOf(GetACTLevelRoot(2)), "B");
  EXPECT_EQ(b->parent, GetACTLevelRoot(2));
  EXPECT_EQ(messages, (std::vector<std::string>{"A make", "B make", "C make", "A link", "B link", "C link",
                                                "B link", "A link"}));
}

TEST_F(ActTree, LinkRefusesALevelOutsideZeroTo15) {
  ACT* const task = Make("A");
  messages.clear();
  for (const int level : {-1, 16, 1000}) {
    host::QueueMessageBoxAnswer(host::MessageBoxAnswer::Ignore);
    LinkACT(level, task);
    EXPECT_EQ(host::TakeShownMessageBoxes().size(), 1u) << level;
    EXPECT_EQ(task->parent, nullptr) << level;
  }
  EXPECT_TRUE(messages.empty());
  EXPECT_THROW(LinkACT(16, task), ExceptionHandle);  // the box's default answer is Abort
  host::TakeShownMessageBoxes();
}

TEST_F(ActTree, UnlinkRemovesOnlyAChildOfTheRing) {
  ACT* const root = GetACTLevelRoot(6);
  ACT* const a = Make("A");
  ACT* const b = Make("B");
  ACT* const c = Make("C");
  for (ACT* task : {a, b, c}) LinkACT(6, task);
  ACT* const stranger = Make("X");

  UnlinkACT(root, stranger);
  EXPECT_EQ(ChildrenOf(root), "A B C");
  UnlinkACT(root, b);
  EXPECT_EQ(ChildrenOf(root), "A C");
  EXPECT_EQ(b->parent, root);  // the child's own fields are the caller's to clear
  UnlinkACT(root, c);
  EXPECT_EQ(root->last_child, a);
  EXPECT_EQ(ChildrenOf(root), "A");
  UnlinkACT(root, a);
  EXPECT_EQ(root->last_child, nullptr);
}

TEST_F(ActTree, CallbacksMayKillAnyTaskWhileTheWalkRuns) {
  // Level 4: P with children A B C, then Q. Each case's action runs once, on its task's ACTMSG_EXEC. A deleted
  // record is handed out again at once, to a detached "N", which must never run.
  struct Tree {
    ACT* p;
    ACT* a;
    ACT* b;
    ACT* c;
    ACT* q;
  };
  const auto delete_and_reuse = [](ACT* task) {
    DeleteACT(task);
    EXPECT_EQ(Make("N"), task);
  };
  struct Case {
    const char* what;
    char actor;
    std::function<void(const Tree&)> action;
    const char* first_frame;
    const char* next_frame;
  } const cases[] = {
      {"nothing", 'B', [](const Tree&) {}, "P A A/ B B/ C C/ P/ Q Q/", "P A A/ B B/ C C/ P/ Q Q/"},
      {"B deletes itself", 'B', [&](const Tree& t) { delete_and_reuse(t.b); }, "P A A/ B C C/ P/ Q Q/",
       "P A A/ C C/ P/ Q Q/"},
      {"A deletes its next sibling", 'A', [&](const Tree& t) { delete_and_reuse(t.b); }, "P A A/ C C/ P/ Q Q/",
       "P A A/ C C/ P/ Q Q/"},
      {"B deletes its next sibling, the last child", 'B', [&](const Tree& t) { delete_and_reuse(t.c); },
       "P A A/ B B/ P/ Q Q/", "P A A/ B B/ P/ Q Q/"},
      {"A deletes the last child", 'A', [&](const Tree& t) { delete_and_reuse(t.c); }, "P A A/ B B/ P/ Q Q/",
       "P A A/ B B/ P/ Q Q/"},
      {"B deletes its parent", 'B', [&](const Tree& t) { delete_and_reuse(t.p); }, "P A A/ B Q Q/", "Q Q/"},
      {"B kills the level root", 'B', [](const Tree&) { KillACT(GetACTLevelRoot(4)); }, "P A A/ B", ""},
      {"B links a new task", 'B', [](const Tree&) { LinkACT(4, Make("D")); }, "P A A/ B B/ C C/ P/ Q Q/",
       "P A A/ B B/ C C/ P/ Q Q/ D D/"},
      {"B moves Q, the level's last, to its end", 'B', [](const Tree& t) { LinkACT(4, t.q); },
       "P A A/ B B/ C C/ P/", "P A A/ B B/ C C/ P/ Q Q/"},
      {"B moves C, P's last, to the level", 'B', [](const Tree& t) { LinkACT(4, t.c); }, "P A A/ B B/ P/ Q Q/",
       "P A A/ B B/ P/ Q Q/ C C/"},
  };
  for (const Case& c : cases) {
    TermACT();
    InitACT();
    on_exec.clear();
    Tree tree{Make("P"), Make("A"), Make("B"), Make("C"), Make("Q")};
    LinkACT(4, tree.p);
    for (ACT* child : {tree.a, tree.b, tree.c}) AttachUnder(tree.p, child);
    LinkACT(4, tree.q);
    on_exec[c.actor == 'A' ? tree.a : tree.b] = [&c, &tree] { c.action(tree); };
    messages.clear();

    ExecACTLevels(4, 4);
    EXPECT_EQ(TakeRuns(), c.first_frame) << c.what;
    ExecACTLevels(4, 4);
    EXPECT_EQ(TakeRuns(), c.next_frame) << c.what;
  }
}

}  // namespace
