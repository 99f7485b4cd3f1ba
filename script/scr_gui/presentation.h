#pragma once

#include <cstdint>

class ButtonFrameWindow;
class Image;
class Layer;
class Sprite;

// The presentation of a running game: made by GameScript::Run, destroyed at its end, null between runs.

// Under g_Screen; parent of the layer groups, which are drawn in index order. Group 0 holds the background
// sprite and the temporary sprites of the picture transitions; group 23 the message box, the choice window
// and the black cover of the endings. Objects appended to g_Screen itself are drawn above all of them.
constexpr int kLayerGroupCount = 24;
constexpr int kBackgroundGroup = 0;
constexpr int kMessageGroup = 23;
extern Layer* g_LayerRoot;
extern Layer* g_LayerGroups[kLayerGroupCount];

// In group 0: shows the 800 × 600 32-bit background image, which it holds (one reference).
extern Sprite* g_BackgroundSprite;
// 800 × 600, 32 bits: pictures are composed here before they are shown.
extern Image* g_WorkImage;
// The message box with its five buttons, in group 23.
extern ButtonFrameWindow* g_MessageBox;

// g_Transition: what the next text line or choice shows.
constexpr int32_t TRANSITION_FADED = 1;     // the background was faded out or set plain (black, white, flash)
constexpr int32_t TRANSITION_COMPOSED = 2;  // a new picture waits in g_WorkImage
extern int32_t g_Transition;

// The page wait's modes; a run starts with both off.
constexpr int32_t kSkipOff = 0;
constexpr int32_t kSkipButton = 1;     // the skip button was clicked
constexpr int32_t kSkipHeldShift = 2;  // while a shift key is held
struct SkipModeWords {
  int32_t mode = kSkipOff;
  int32_t auto_advance = 0;  // the auto button: pages go on by themselves
};
extern SkipModeWords g_SkipMode;

// A text line was shown since the last page wait.
extern int32_t g_TextShown;

// The plain backgrounds, as 0xRRGGBB.
constexpr uint32_t kColourBlack = 0x000000;
constexpr uint32_t kColourWhite = 0xFFFFFF;

// Copies the whole work image into the background image, puts the background sprite back to a plain copy
// and marks its content changed.
void CopyIntoBackground();
// Fills the work image with the colour (0xRRGGBB) at full opacity and copies it into the background.
void ShowPlainBackground(uint32_t colour);
