#pragma once

// The ending pictures "ed01", "ed02", ... up to g_EndingCredits, each faded in over everything, held for 5
// seconds (the last for 20) unless the player clicks or presses a key, and faded out; after the last the
// music fades out over 4 seconds and stops. A missing picture throws ExceptionHandle; a menu request is
// passed on. Whichever way it ends, nothing of it is left on the screen.
void EndingScreen();
