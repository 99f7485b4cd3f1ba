#pragma once

class ButtonFrameWindow;
class Layer;
struct GameSettings;

// The message box of a run, as GameScript::Run sets it up: a ButtonFrameWindow of 800 × 200 with margins left
// 24, right 40, top 44, bottom 16 (a message window of 736 × 140 at (24, 44)), placed at (0, 400), its
// message window given the font of size 32 with 3 pixels of extra line spacing and the face of g_Settings,
// hidden, speed factor 10, appended to the group, its frame painted in the text background colour of
// g_Settings. The group's destruction takes it.
ButtonFrameWindow* MakeMessageBox(Layer* group);
// Closes the box at once: its open/close mode saved and set to 0, its close run, the mode restored.
void CloseMessageBoxAtOnce(ButtonFrameWindow* box);

// Paints the frame of g_MessageBox (when there is one) in the settings' text background colour, blended at
// their alpha: the box's frame cell of the system image with its channels masked by the colour.
void ApplyTextWindowColour(const GameSettings& settings);
