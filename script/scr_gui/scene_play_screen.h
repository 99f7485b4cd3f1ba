#pragma once

// The scene replay: pages of thumbnails of the story's scenes, each unlocked once the story has reached it;
// a click on one replays the scene from its label with the game's own script, and the replay comes back
// to the same page. A save loaded during a replay leaves the screen with SCRIPTEXC_LOAD; any other menu
// request is thrown on once the screen is gone.
void ScenePlayScreen();
