#pragma once

class GameCommand;
class ScriptCommand;
class TextWindow;

// MESSAGE: shows a text line in the message box, with the voice written next to it; answers the following
// command.
ScriptCommand* ExecuteMessage(GameCommand& command);

// The font change of the settings for a window that prints: its font made again at the same size and line
// pitch in the face g_Settings names now, and the change marked as taken.
void ApplyFontChange(TextWindow& window);

// Prints a text line at once in the window's colour: a speaker's name in brackets ("【") from the cursor,
// any other text from the start of the next line.
void PrintLineAtOnce(TextWindow& window, const char* text);
