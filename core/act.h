#pragma once

#include <cstdint>

// Tasks: small records with a callback, run once per frame under one of 16 priority levels, or run by hand
// by their owner. All come from one static pool of 128 records; 16 of them are the level roots.

struct ACT;

// Answers a message; a and b carry a pointer where the message needs one.
using ACTPROC = int (*)(ACT* task, int message, intptr_t a, intptr_t b);

// Messages 1 to 6 are the tree's own; 7 and above are the owners'.
constexpr int ACTMSG_MAKE = 1;       // to a new task, from MakeACT
constexpr int ACTMSG_KILL = 2;       // to the task killed, as the kill's last step
constexpr int ACTMSG_CHILDKILL = 3;  // to the parent of the task killed, a = the task, before it is unlinked
constexpr int ACTMSG_LINK = 4;       // to the task, after LinkACT attached it
constexpr int ACTMSG_EXEC = 5;       // to the task, before its children run
constexpr int ACTMSG_EXECEND = 6;    // to the task, after its children ran

constexpr int kACTPoolSize = 128;
constexpr int kACTLevelCount = 16;
constexpr uint32_t kACTFlagRun = 0x1;  // the task runs when its parent runs its children

// Eight words (32 bytes in the 32-bit build).
struct ACT {
  ACT* parent = nullptr;        // null when detached
  ACT* next_sibling = nullptr;  // in the parent's circular list of children; the free list's link
  ACT* last_child = nullptr;    // its next sibling is the first child
  ACTPROC callback = nullptr;   // null for a task that only groups children
  void* data = nullptr;         // the owner's, given to MakeACT
  intptr_t user1 = 0;           // the callback's; by convention its working record, made on ACTMSG_MAKE
  uint32_t flags = 0;           // kACTFlagRun
  intptr_t user2 = 0;           // the callback's; by convention its state, -1 when finished
};
static_assert(sizeof(ACT) == 8 * sizeof(void*), "eight words");

// Clears the pool, chains every record into the free list, and makes the level roots 0 to 15 from records
// 0 to 15.
void InitACT();
// Kills each level root with its tree and frees it.
void TermACT();

// The root of a level (0 to 15), null outside InitACT..TermACT or for another level.
ACT* GetACTLevelRoot(int level);

// A detached task with flags kACTFlagRun; sends ACTMSG_MAKE when there is a callback. Throws
// "MakeACT: Empty Memory!!" when the pool is used up, changing nothing.
ACT* MakeACT(ACTPROC callback, void* data);
// Appends the task as the last child of a level root (unlinking it from wherever it was) and sends
// ACTMSG_LINK. Another level asserts and does nothing.
void LinkACT(int level, ACT* task);
// Removes the child from the parent's ring; a child not in it leaves it unchanged. The child's own fields
// are not touched.
void UnlinkACT(ACT* parent, ACT* child);
// Calls the callback, when there is one; answers its answer, else 0.
int SendACT(ACT* task, int message, intptr_t a, intptr_t b);
// ACTMSG_EXEC, then each child that exists when the walk begins and has kACTFlagRun, in order, then
// ACTMSG_EXECEND, whose answer it answers (0 without a callback). Callbacks may kill or delete any task
// meanwhile: a killed task gets no further message from the walk.
int ExecACT(ACT* task);
// ExecACT on the root of each level from first to last (-1: 15), ascending.
void ExecACTLevels(int first, int last);
// Kills the children, last first, each with its subtree, freeing them; tells the parent (ACTMSG_CHILDKILL)
// and detaches; sends ACTMSG_KILL. Does not free the task itself.
void KillACT(ACT* task);
// KillACT, then frees the record. A record already free is left alone. Answers 0.
int DeleteACT(ACT* task);
