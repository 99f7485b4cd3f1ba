#pragma once

// The frame. Every loop that waits for something calls StepFrame once per turn, and each call lets exactly one
// frame pass: the window messages are pumped, the player's menu requests become exceptions, the input is read
// into g_Input, the tasks of the 16 levels run and the display tree updates and draws. Main thread only.

// Lets the script threads have their turn, then runs the frame; on a script thread it only hands the turn back.
void StepFrame();

// One frame. Throws ScriptException for a menu request (back to the title, load, step back) and
// ExceptionHandle "Quit" of type 1 for a confirmed close box and for F12 held; loops let both pass.
void RunFrame();

// Empties the message queue, each message offered to the accelerators first. After every dispatched message a
// pending quit request throws "Quit". While the program is inactive it keeps waiting for messages and does
// not return.
void PumpMessages();
