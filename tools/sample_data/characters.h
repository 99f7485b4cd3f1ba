#pragma once

#include "tools/sample_data/canvas.h"

// The two characters, 300 × 600 with a clear background, standing with the head at (150, 205): 'A' (Akari,
// the keeper of the hill's lanterns) and 'B' (Minato, the friend from the library).
// Bodies: 1 standing; 2 (Akari only) holding a paper lantern. Faces, drawn over the body: 1 calm, 2 smiling,
// 3 surprised, 4 troubled.
Canvas CharacterBody(char who, int body);
Canvas CharacterFace(char who, int face);
