#pragma once

// The CG album: pages of thumbnails of the event pictures, each unlocked once the player has seen its
// picture; a click on one shows its pictures full size one after another. Runs until the player leaves; a
// menu request is thrown on once the album is gone.
void CgAlbumScreen();
