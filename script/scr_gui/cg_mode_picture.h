#pragma once

// The full view of the CG album: the picture of a GRP code composed on black and shown over everything
// until a click. True for a left click (the next picture), false for a right click (the end of the view).
bool ComposeCgModePicture(const char* code);
