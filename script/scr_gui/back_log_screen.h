#pragma once

// The backlog over the darkened game: the last texts 25 lines at a time, newest at the bottom, a scroll bar,
// and the speaker's face beside each voiced text, which replays the voice when clicked. Runs until the
// player leaves (right button or cancel); a ScriptException from a frame leaves too, after the screen is
// taken down, and goes on.
void BackLogScreen();
