#pragma once

#include <cstdint>

struct ACT;

// The tasks that open and close a FrameWindow, made with MakeACT with the box (as a FrameWindow*) as their
// data. Both take effect at once: the task has ended (state -1) when MakeACT returns.

// Shows the box and its message window; a box already shown is left alone.
int OpenWindowAct(ACT* task, int message, intptr_t a, intptr_t b);
// Hides the box; its message window keeps its own shown flag. A hidden box is left alone.
int CloseWindowAct(ACT* task, int message, intptr_t a, intptr_t b);
