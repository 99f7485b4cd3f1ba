#pragma once

#include "core/act.h"

// Runs a task by hand, outside the levels: ExecACT and StepFrame in turn until its state word is -1 (no frame
// at all when it already is).
void RunACTUntilEnded(ACT* task);

// MakeACT of the callback with the data, RunACTUntilEnded, then DeleteACT, which also happens when an
// exception from a frame passes.
void RunACTToEnd(ACTPROC callback, void* data);

// Deletes its task at the end of the scope.
class ACTDeleter {
 public:
  explicit ACTDeleter(ACT* task) : task_(task) {}
  ~ACTDeleter() { DeleteACT(task_); }
  ACTDeleter(const ACTDeleter&) = delete;
  ACTDeleter& operator=(const ACTDeleter&) = delete;

 private:
  ACT* task_;
};
