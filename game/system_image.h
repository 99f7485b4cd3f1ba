#pragma once

class Image;

// The picture "SYSTEM" of the system archive: the cells of the boxes, buttons and icons of the game's windows.
extern Image* g_SystemImage;
