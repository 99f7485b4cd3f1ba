#include "core/act.h"

#include <functional>

#include "core/diagnostics.h"
#include "core/exception_handle.h"

namespace {

ACT ACTPool[kACTPoolSize];
ACT* ACTLevelRoot[kACTLevelCount];
ACT* ACTFreeList = nullptr;
bool ACTRecordFree[kACTPoolSize];  // a second DeleteACT of a free record must not push it twice

// One ExecACT in progress. Kills and unlinks during the walk move its cursor off the records they remove,
// so the walk never follows a record that left the ring, was freed or was handed out again.
struct ACTWalk {
  ACT* task = nullptr;
  ACT* next = nullptr;  // the child to run next, null when the walk is over
  ACT* last = nullptr;  // the last child to run
  bool killed = false;  // the task was killed: send it nothing more
  ACTWalk* outer = nullptr;
};
ACTWalk* ACTActiveWalks = nullptr;

// Registers a walk for its lifetime; a callback may throw through it.
class ACTWalkScope {
 public:
  explicit ACTWalkScope(ACTWalk& walk) : walk_(walk) {
    walk_.outer = ACTActiveWalks;
    ACTActiveWalks = &walk_;
  }
  ~ACTWalkScope() { ACTActiveWalks = walk_.outer; }
  ACTWalkScope(const ACTWalkScope&) = delete;
  ACTWalkScope& operator=(const ACTWalkScope&) = delete;

 private:
  ACTWalk& walk_;
};

bool InPool(const ACT* task) {
  const std::less<const ACT*> before;
  return !before(task, ACTPool) && before(task, ACTPool + kACTPoolSize);
}

// Clears the record and pushes it on the free list, once.
void Release(ACT* task) {
  bool& free = ACTRecordFree[task - ACTPool];
  if (free) return;
  *task = ACT{};
  task->next_sibling = ACTFreeList;
  ACTFreeList = task;
  free = true;
}

// child is leaving parent's ring, where before precedes it (before == child: a ring of one).
void MoveWalksOff(const ACT* parent, const ACT* child, ACT* before) {
  for (ACTWalk* walk = ACTActiveWalks; walk != nullptr; walk = walk->outer) {
    if (walk->task != parent) continue;
    if (before == child) {
      if (walk->next == child || walk->last == child) walk->next = walk->last = nullptr;
      continue;
    }
    if (walk->next == child) walk->next = child == walk->last ? nullptr : child->next_sibling;
    if (walk->last == child) walk->last = before;
  }
}

}  // namespace

void InitACT() {
  for (int i = 0; i < kACTPoolSize; ++i) {
    ACTPool[i] = ACT{};
    ACTPool[i].next_sibling = i + 1 < kACTPoolSize ? &ACTPool[i + 1] : nullptr;
    ACTRecordFree[i] = true;
  }
  ACTFreeList = &ACTPool[0];
  for (ACT*& root : ACTLevelRoot) root = MakeACT(nullptr, nullptr);
}

void TermACT() {
  for (ACT*& root : ACTLevelRoot) {
    if (root == nullptr) continue;
    KillACT(root);
    Release(root);
    root = nullptr;
  }
}

ACT* GetACTLevelRoot(int level) { return level >= 0 && level < kACTLevelCount ? ACTLevelRoot[level] : nullptr; }

ACT* MakeACT(ACTPROC callback, void* data) {
  ACT* const task = ACTFreeList;
  if (task == nullptr) throw ExceptionHandle().SetSource("act", 224).Format(0, nullptr, "MakeACT: Empty Memory!!");
  ACTFreeList = task->next_sibling;
  ACTRecordFree[task - ACTPool] = false;
  *task = ACT{};
  task->callback = callback;
  task->data = data;
  task->flags = kACTFlagRun;
  SendACT(task, ACTMSG_MAKE, 0, 0);
  return task;
}

void LinkACT(int level, ACT* task) {
  ACT* const root = GetACTLevelRoot(level);
  ASSERT_NOTE(root != nullptr, "LinkACT: level 0 to 15");
  if (root == nullptr) return;
  // In two rings at once the task would run twice and its kill would leave it in one of them.
  if (task->parent != nullptr) UnlinkACT(task->parent, task);
  if (root->last_child == nullptr) {
    task->next_sibling = task;
  } else {
    task->next_sibling = root->last_child->next_sibling;
    root->last_child->next_sibling = task;
  }
  root->last_child = task;
  task->parent = root;
  SendACT(task, ACTMSG_LINK, 0, 0);
}

void UnlinkACT(ACT* parent, ACT* child) {
  ACT* const last = parent->last_child;
  if (last == nullptr) return;
  ACT* before = last;
  while (before->next_sibling != child) {
    before = before->next_sibling;
    if (before == last) return;  // not in the ring
  }
  MoveWalksOff(parent, child, before);
  if (before == child) {
    parent->last_child = nullptr;
    return;
  }
  before->next_sibling = child->next_sibling;
  if (last == child) parent->last_child = before;
}

int SendACT(ACT* task, int message, intptr_t a, intptr_t b) {
  return task->callback != nullptr ? task->callback(task, message, a, b) : 0;
}

int ExecACT(ACT* task) {
  ACTWalk walk;
  walk.task = task;
  const ACTWalkScope scope(walk);

  SendACT(task, ACTMSG_EXEC, 0, 0);
  if (!walk.killed && task->last_child != nullptr) {
    walk.last = task->last_child;
    walk.next = walk.last->next_sibling;
    while (walk.next != nullptr) {
      ACT* const child = walk.next;
      walk.next = child == walk.last ? nullptr : child->next_sibling;
      if (child->flags & kACTFlagRun) ExecACT(child);
    }
  }
  if (walk.killed) return 0;
  return SendACT(task, ACTMSG_EXECEND, 0, 0);
}

void ExecACTLevels(int first, int last) {
  if (last == -1) last = kACTLevelCount - 1;
  for (int level = first < 0 ? 0 : first; level <= last && level < kACTLevelCount; ++level)
    if (ACTLevelRoot[level] != nullptr) ExecACT(ACTLevelRoot[level]);
}

void KillACT(ACT* task) {
  for (ACTWalk* walk = ACTActiveWalks; walk != nullptr; walk = walk->outer)
    if (walk->task == task) walk->killed = true;

  // Each kill unlinks the child, so the last child is read afresh: a callback may have killed its siblings.
  while (ACT* const child = task->last_child) {
    KillACT(child);
    Release(child);
  }
  if (ACT* const parent = task->parent) {
    SendACT(parent, ACTMSG_CHILDKILL, reinterpret_cast<intptr_t>(task), 0);
    UnlinkACT(parent, task);
    task->parent = nullptr;
    task->next_sibling = nullptr;
  }
  SendACT(task, ACTMSG_KILL, 0, 0);
}

int DeleteACT(ACT* task) {
  ASSERT(InPool(task));
  if (!InPool(task) || ACTRecordFree[task - ACTPool]) return 0;
  KillACT(task);
  Release(task);
  return 0;
}
