#pragma once

#include "tools/sample_data/canvas.h"
#include "tools/sample_data/shapes.h"

// Pieces the story's places are drawn from.

// A sky from `top` at y 0 through `middle` to `horizon` at y `horizon_y`.
void Sky(Canvas& canvas, Rgba top, Rgba middle, Rgba horizon, float horizon_y);
// Stars above `below_y`, denser and brighter towards the top.
void Stars(Canvas& canvas, float below_y, int seed, float amount = 1);
// A crescent moon with its halo.
void Moon(Canvas& canvas, float cx, float cy, float radius);
// The far town: rows of small warm windows along the horizon.
void TownLights(Canvas& canvas, float x0, float x1, float y, int seed, float scale = 1);
// A stone lantern standing on (x, base_y), `height` tall; lit ones glow from their fire box.
void StoneLantern(Canvas& canvas, float x, float base_y, float height, bool lit);
// Grass blades along the bottom edge, dark against the sky.
void Grass(Canvas& canvas, float y, Rgba colour, int seed);
// Darkens the corners.
void Vignette(Canvas& canvas, float strength);
// A figure seen from behind, as a silhouette: long hair (a girl) or short, standing on (x, feet_y).
void Silhouette(Canvas& canvas, float x, float feet_y, float height, bool long_hair, Rgba colour);
