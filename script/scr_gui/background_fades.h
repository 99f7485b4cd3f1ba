#pragma once

// The fades of the background sprite, one StepFrame a level. A menu request (ScriptException) during
// FadeToWhite or ShowBackgroundTransition still leaves the new picture in the background and the temporary
// sprite gone before it is passed on; during FadeOutBackground it is passed on at once.

class Sprite;

// Shows the sprite in its alpha blend at the level, its change marked, and lets one frame pass.
void ShowAlphaLevel(Sprite* sprite, int level);

// True while every transition is instant: the display setting is fast, or the story is being skipped.
bool TransitionsAreInstant();

// The background fades out (levels 255, 253, ..., 1, 0), then both images are black. Sets TRANSITION_FADED.
void FadeOutBackground();
// White fades in over the background (levels 0, 2, ..., 254, 255), then the background is white. Sets
// TRANSITION_FADED.
void FadeToWhite();
// Shows the picture composed in g_WorkImage (TRANSITION_COMPOSED): a cross-fade of 129 frames after a fade
// to a plain background (TRANSITION_FADED), else of 17, or at once while transitions are instant. Then
// g_Transition is 0. Nothing when no picture was composed. Called by text lines and choices.
void ShowBackgroundTransition();
