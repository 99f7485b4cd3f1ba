#pragma once

#include <cstdint>
#include <functional>

// Up to 16 cooperative script threads. Each is a real thread that runs only while it has the turn: the main
// thread hands the turn to each in table order and, while one has it, only pumps the window messages; the
// script thread gives the turn back from YieldScriptThreads. Nothing in the game adds a thread, so the
// table stays empty and every frame runs.

constexpr int32_t kScriptThreadCount = 16;

// Index + 1 of the entry whose thread has the turn; 0 while the main thread runs.
extern int32_t g_CurrentScriptThread;

// Stops every thread (each is sent its stop, handed its turn and joined) and empties the table.
void ClearScriptThreads();

// On the main thread: gives each thread its turn, then answers 1 (run the frame). On a script thread: gives
// the turn back and answers 0 once it has it again; a stop ends the thread, an abort throws
// ScriptException SCRIPTEXC_ABORT.
int YieldScriptThreads();

// What the main thread does while a script thread has the turn; the game sets its message pump here.
void SetScriptThreadPump(void (*pump)());

// Test seam: adds a thread that starts at its first turn. Answers its index, or -1 when the table is full.
int32_t AddScriptThread(std::function<void()> body);
