/*
 * Exercises two intrusive doubly linked lists through one set of typed tests, then the refusals of
 * the checked list, the debug assertion of the plain one and a bare singly linked chain. Items
 * come from new and are handed to Insert; from then on the list deletes them, unless a test takes
 * them out with Remove or deletes them itself. Names walks a list after a change and checks its
 * links, while counters shared with the items and sublists show what is still alive.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "core/checked_list.h"
#include "core/exception_handle.h"
#include "core/node_list.h"
#include "core/slist.h"
#include "host/message_box.h"

namespace {

// Both list families behave alike except where the checked one refuses; the shared cases run on both.
template <class NodeT, class ListT>
struct Family {
  using Node = NodeT;
  using List = ListT;

  // Counts itself in *alive for as long as it lives; a null alive, the default, means no counting.
  // The counter must outlive the item.
  struct Item : Node {
    explicit Item(char name, int* alive = nullptr) : name(name), alive(alive) {
      if (alive != nullptr) ++*alive;
    }
    ~Item() override {
      if (alive != nullptr) --*alive;
    }
    char name;
    int* alive;
  };

  // A list is itself a node, so a Sublist can be inserted into another list. Unlike in Item, the
  // counter is dereferenced unchecked and must not be null.
  struct Sublist : List {
    explicit Sublist(int* alive) : alive(alive) { ++*alive; }
    ~Sublist() override { --*alive; }
    int* alive;
  };

  // The names from head to tail, after checking every invariant of the list.
  static std::string Names(const List& list) {
    std::string names;
    const Node* prev = nullptr;
    int count = 0;
    for (const Node* node = list.Head(); node != nullptr; node = node->Next()) {
      EXPECT_EQ(node->Prev(), prev);
      EXPECT_EQ(node->Owner(), &list);
      // The cast holds only for items, so a list that contains a Sublist must not be passed to
      // Names.
      names += static_cast<const Item*>(node)->name;
      prev = node;
      ++count;
    }
    // prev is now the last node reached, or null for an empty list, whose tail must be null too.
    EXPECT_EQ(list.Tail(), prev);
    EXPECT_EQ(list.Count(), count);
    return names;
  }

  // A chain of fresh items linked through next.
  static Item* Chain(std::vector<Item*> items) {
    // Links forward only; Prev and Owner have to be right once Insert has taken the chain, which
    // Names verifies. Comparing i + 1 keeps the unsigned size from wrapping, but front() still
    // needs at least one item.
    for (size_t i = 0; i + 1 < items.size(); ++i) items[i]->SetNext(items[i + 1]);
    return items.front();
  }
};

using Plain = Family<ListNode, NodeList>;
using Checked = Family<CheckedNode, CheckedList>;

template <class F>
class Lists : public testing::Test {};
using Families = testing::Types<Plain, Checked>;
TYPED_TEST_SUITE(Lists, Families);

TYPED_TEST(Lists, InsertsChainsAtEveryPosition) {
  using Item = typename TypeParam::Item;
  using List = typename TypeParam::List;
  struct Case {
    const char* before;
    int position;  // index of the element to insert in front of; -1 the end
    const char* chain;
    const char* after;
  };
  const Case cases[] = {
      {"", -1, "xyz", "xyz"},     // a chain of three into an empty list
      {"", -1, "x", "x"},
      {"ab", -1, "xyz", "abxyz"},  // at the end
      {"ab", 0, "xyz", "xyzab"},   // in front of the head
      {"abc", 1, "x", "axbc"},
      {"abc", 2, "xy", "abxyc"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.before) + " + " + c.chain);
    List list;
    for (const char* name = c.before; *name != 0; ++name) list.Insert(nullptr, new Item(*name));
    std::vector<Item*> chain;
    for (const char* name = c.chain; *name != 0; ++name) chain.push_back(new Item(*name));
    for (size_t i = 0; i + 1 < chain.size(); ++i) chain[i]->SetNext(chain[i + 1]);
    typename TypeParam::Node* position = nullptr;
    // Walks from the head to the element at that index. For {"abc", 1, "x"} one step leads from a
    // to b, and x goes in front of b: axbc. A position left null appends.
    if (c.position >= 0) {
      position = list.Head();
      for (int i = 0; i < c.position; ++i) position = position->Next();
    }
    list.Insert(position, chain.front());
    EXPECT_EQ(TypeParam::Names(list), c.after);
    EXPECT_EQ(list.Head()->Prev(), nullptr);
    EXPECT_EQ(list.Tail()->Next(), nullptr);
  }
}

TYPED_TEST(Lists, RemovingAndDeletingKeepTheListConsistent) {
  using Item = typename TypeParam::Item;
  // Declared before the list and so destroyed after it: items still in the list at the end would
  // count down from the list's destructor.
  int alive = 0;
  typename TypeParam::List list;
  Item* a = new Item('a', &alive);
  Item* b = new Item('b', &alive);
  Item* c = new Item('c', &alive);
  list.Insert(nullptr, TypeParam::Chain({a, b, c}));
  Item* d = new Item('d', &alive);
  list.Insert(nullptr, d);

  delete b;  // from the middle
  EXPECT_EQ(TypeParam::Names(list), "acd");
  // Remove gives the item back to the caller, so a and d need their own delete below.
  EXPECT_EQ(list.Remove(a), a);  // the head
  EXPECT_EQ(a->Owner(), nullptr);
  EXPECT_EQ(a->Next(), nullptr);
  EXPECT_EQ(TypeParam::Names(list), "cd");
  EXPECT_EQ(list.Remove(d), d);  // the tail
  EXPECT_EQ(TypeParam::Names(list), "c");
  delete c;  // the last one
  EXPECT_EQ(TypeParam::Names(list), "");
  EXPECT_EQ(list.Head(), nullptr);
  EXPECT_EQ(list.Remove(a), nullptr);  // the list is empty
  delete a;
  delete d;
  EXPECT_EQ(alive, 0);
}

TYPED_TEST(Lists, DeletingAListDeletesTheWholeTreeAndLeavesItsOwner) {
  using Item = typename TypeParam::Item;
  using Sublist = typename TypeParam::Sublist;
  int items = 0, lists = 0;
  auto* root = new Sublist(&lists);
  auto* inner = new Sublist(&lists);
  auto* innermost = new Sublist(&lists);
  innermost->Insert(nullptr, new Item('z', &items));
  inner->Insert(nullptr, new Item('x', &items));
  inner->Insert(nullptr, innermost);
  root->Insert(nullptr, inner);
  root->Insert(nullptr, new Item('y', &items));

  // Takes x, innermost and its z along: of three items only y is left, of three lists only root.
  delete inner;  // a list inside a list leaves its owner
  EXPECT_EQ(root->Count(), 1);
  EXPECT_EQ(items, 1);
  EXPECT_EQ(lists, 1);
  delete root;
  EXPECT_EQ(items, 0);
  EXPECT_EQ(lists, 0);
}

TEST(CheckedList, RefusesElementsOfOtherListsAndLeavesBothUnchanged) {
  using Item = Checked::Item;
  CheckedList mine, theirs;
  Item* a = new Item('a');
  Item* b = new Item('b');
  Item* c = new Item('c');
  mine.Insert(nullptr, a);
  theirs.Insert(nullptr, Checked::Chain({b, c}));

  EXPECT_EQ(mine.Remove(b), nullptr);
  EXPECT_EQ(mine.Remove(nullptr), nullptr);
  mine.Insert(nullptr, c);  // owned by the other list
  mine.Insert(nullptr, nullptr);
  EXPECT_EQ(Checked::Names(mine), "a");
  EXPECT_EQ(Checked::Names(theirs), "bc");
}

TEST(CheckedList, RefusesAPositionOfAnotherList) {
  using Item = Checked::Item;
  CheckedList mine, theirs;
  theirs.Insert(nullptr, new Item('b'));
  Item* x = new Item('x');
  mine.Insert(theirs.Head(), x);
  EXPECT_EQ(Checked::Names(mine), "");
  EXPECT_EQ(Checked::Names(theirs), "b");
  // The refused insert left x with the caller, so no list will delete it.
  delete x;
}

TEST(CheckedList, AtCountsFromEitherEnd) {
  using Item = Checked::Item;
  CheckedList one;
  one.Insert(nullptr, new Item('a'));
  CheckedList five;
  five.Insert(nullptr, Checked::Chain({new Item('a'), new Item('b'), new Item('c'), new Item('d'), new Item('e')}));
  struct Case {
    const CheckedList* list;
    int32_t index;
    char name;  // 0: no element
  };
  // A negative index counts back from the end: in five, -4 is 5 - 4 = 1, so b. INT32_MIN is
  // included because it has no positive int32_t counterpart.
  const Case cases[] = {
      {&one, 0, 'a'},       {&one, -1, 'a'},      {&one, 1, 0},        {&one, -2, 0},
      {&five, 0, 'a'},      {&five, 2, 'c'},      {&five, 3, 'd'},     {&five, 4, 'e'},
      {&five, 5, 0},        {&five, -1, 'e'},     {&five, -3, 'c'},    {&five, -4, 'b'},
      {&five, -5, 'a'},     {&five, -6, 0},       {&five, INT32_MAX, 0}, {&five, INT32_MIN, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    const CheckedNode* node = c.list->At(c.index);
    if (c.name == 0) {
      EXPECT_EQ(node, nullptr);
    } else {
      ASSERT_NE(node, nullptr);
      EXPECT_EQ(static_cast<const Item*>(node)->name, c.name);
    }
  }
  EXPECT_EQ(CheckedList().At(0), nullptr);
  EXPECT_EQ(CheckedList().At(-1), nullptr);
}

#ifndef NDEBUG
TEST(NodeList, InsertingAnElementOfAnotherListAssertsInDebugBuilds) {
  using Item = Plain::Item;
  NodeList mine, theirs;
  Item* b = new Item('b');
  theirs.Insert(nullptr, b);
  // Empties the record of shown boxes, so that the single box counted below comes from this Insert
  // alone.
  host::TakeShownMessageBoxes();
  EXPECT_THROW(mine.Insert(nullptr, b), ExceptionHandle);  // the box answers Abort headless
  EXPECT_EQ(host::TakeShownMessageBoxes().size(), 1u);
  // Both lists are as before, so the assertion has to fire before Insert changes a link.
  EXPECT_EQ(Plain::Names(mine), "");
  EXPECT_EQ(Plain::Names(theirs), "b");
}
#endif

struct Record {
  Record* next = nullptr;
  int value = 0;
};

TEST(SList, AppendsAndWalksPlainChains) {
  Record a{nullptr, 1}, b{nullptr, 2}, c{nullptr, 3};
  // The type is spelled out because nullptr gives nothing to deduce it from. Appending to a null
  // chain makes the new record the head; the later calls answer the unchanged head.
  Record* first = SListAppend<Record>(nullptr, &a);
  EXPECT_EQ(first, &a);
  EXPECT_EQ(SListAppend(first, &b), &a);
  EXPECT_EQ(SListAppend(first, &c), &a);
  EXPECT_EQ(b.next, &c);
  const struct {
    int32_t n;
    Record* record;
  } cases[] = {{0, &a}, {1, &b}, {2, &c}, {3, nullptr}, {5, nullptr}, {-1, nullptr}};
  for (const auto& c : cases) EXPECT_EQ(SListAt(first, c.n), c.record) << c.n;
  EXPECT_EQ(SListAt<Record>(nullptr, 0), nullptr);
}

}  // namespace
