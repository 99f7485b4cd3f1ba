/*
 * Paints pieces of an outdoor scene, each over what the canvas already holds, so the order of the
 * calls is the order of the layers from back to front. Sky and Vignette compute a colour for each
 * point through Cover; the rest is built from simple shapes and glows. Scattered things take their
 * places from Hash01 with an index and the caller's seed, not from a running generator.
 */
#include "tools/sample_data/scenery.h"

#include <algorithm>
#include <cmath>

void Sky(Canvas& canvas, Rgba top, Rgba middle, Rgba horizon, float horizon_y) {
  canvas.Cover([=](float, float y) {
    // The clamp keeps everything below the horizon in the horizon colour. With horizon_y at 400,
    // the first blend covers 0 to 220 and the second 220 to 400. A horizon_y of zero would divide
    // by zero.
    const float t = Clamp01(y / horizon_y);
    return t < 0.55f ? Mix(top, middle, t / 0.55f) : Mix(middle, horizon, (t - 0.55f) / 0.45f);
  });
}

void Stars(Canvas& canvas, float below_y, int seed, float amount) {
  // One star for each 900 pixels of sky at amount 1: 1200 wide and 300 high gives 400.
  const int count = static_cast<int>(canvas.Width() * below_y / 900 * amount);
  for (int i = 0; i < count; ++i) {
    const float x = Hash01(i, 1, seed) * canvas.Width();
    // The power crowds the stars towards the top: 0.5 becomes about 0.33.
    const float y = std::pow(Hash01(i, 2, seed), 1.6f) * below_y;
    // Stars fade on the way down and keep only 0.3 of their brightness at below_y.
    const float bright = (0.35f + 0.65f * Hash01(i, 3, seed)) * (1 - 0.7f * y / below_y);
    const float size = Hash01(i, 4, seed) > 0.93f ? 1.6f : 0.8f;
    Light(canvas, Circle(x, y, size), Hex(0xfff6e0, bright));
    if (size > 1) Glow(canvas, x, y, 6, Hex(0xbcd0ff, 0.25f * bright));
  }
}

void Moon(Canvas& canvas, float cx, float cy, float radius) {
  Glow(canvas, cx, cy, radius * 5, Hex(0x9fb4ff, 0.22f));
  // A crescent is left by cutting away a slightly smaller circle that is moved right and up, so
  // the lit edge is at the lower left.
  Fill(canvas, Subtract(Circle(cx, cy, radius), Circle(cx + radius * 0.45f, cy - radius * 0.2f, radius * 0.9f)),
       Hex(0xfff4d6));
}

void TownLights(Canvas& canvas, float x0, float x1, float y, int seed, float scale) {
  // One slot every 3 * scale pixels; scale must be above zero, or the loop would not advance.
  for (int i = 0; x0 + i * 3 * scale < x1; ++i) {
    const float x = x0 + i * 3 * scale + Hash01(i, 5, seed) * 2;
    // Leaves a slot dark. The other slots are not affected, because each draws its values from its
    // own index.
    if (Hash01(i, 6, seed) < 0.45f) continue;
    const float dy = Hash01(i, 7, seed) * 14 * scale;
    const Rgba warm = Mix(Hex(0xffd27a), Hex(0xffa24a), Hash01(i, 8, seed));
    Light(canvas, Rect(x, y - dy, x + 1.4f * scale, y - dy + 1.4f * scale), WithAlpha(warm, 0.9f), 0.8f);
    if (Hash01(i, 9, seed) > 0.9f) Glow(canvas, x, y - dy, 10 * scale, WithAlpha(warm, 0.25f));
  }
}

void StoneLantern(Canvas& canvas, float x, float base_y, float height, bool lit) {
  // All measures are hundredths of the height, counted upwards from base_y. At a height of 200 one
  // unit is 2 pixels, and the knob on top ends at 97 units, 194 pixels up.
  const float u = height / 100;
  const Rgba stone = Hex(0x3a3f4a), edge = Hex(0x52596a);
  // Drawn before the stone, so this glow lies behind the lantern; the second one comes after the
  // window and spills over the box.
  if (lit) Glow(canvas, x, base_y - 62 * u, 70 * u, Hex(0xffb347, 0.55f));
  Fill(canvas, RoundRect(x - 20 * u, base_y - 10 * u, x + 20 * u, base_y, 2 * u), stone);         // foot
  Fill(canvas, RoundRect(x - 7 * u, base_y - 48 * u, x + 7 * u, base_y - 8 * u, 2 * u), stone);  // post
  Fill(canvas, RoundRect(x - 17 * u, base_y - 54 * u, x + 17 * u, base_y - 46 * u, 2 * u), edge);
  Fill(canvas, RoundRect(x - 13 * u, base_y - 74 * u, x + 13 * u, base_y - 54 * u, 1.5f * u), stone);  // fire box
  const Rgba window = lit ? Hex(0xffd88a) : Hex(0x1c1f27);
  Fill(canvas, Rect(x - 7 * u, base_y - 70 * u, x + 7 * u, base_y - 58 * u), window);
  if (lit) Glow(canvas, x, base_y - 64 * u, 22 * u, Hex(0xfff0c0, 0.7f));
  Fill(canvas,
       Polygon({{x - 26 * u, base_y - 74 * u}, {x + 26 * u, base_y - 74 * u}, {x + 8 * u, base_y - 88 * u},
                {x - 8 * u, base_y - 88 * u}}),
       edge);  // roof
  Fill(canvas, Circle(x, base_y - 92 * u, 5 * u), edge);
}

void Grass(Canvas& canvas, float y, Rgba colour, int seed) {
  for (int i = 0; i < canvas.Width() / 3; ++i) {
    const float x = i * 3 + Hash01(i, 1, seed) * 3;
    const float tall = 12 + 30 * Hash01(i, 2, seed);
    const float lean = (Hash01(i, 3, seed) - 0.5f) * 14;
    // Blades start 2 pixels below y, so the ground drawn afterwards covers their feet and no gap
    // shows.
    Fill(canvas, Polygon({{x - 2, y + 2}, {x + 2, y + 2}, {x + lean, y - tall}}), colour);
  }
  Fill(canvas, Rect(0, y, static_cast<float>(canvas.Width()), static_cast<float>(canvas.Height())), colour);
}

void Vignette(Canvas& canvas, float strength) {
  // r is half the diagonal, so d is 1 in the corners. The shade starts at 0.55 and would be full
  // at 1.05, so even the corners stay just short of strength.
  const float cx = canvas.Width() / 2.0f, cy = canvas.Height() / 2.0f, r = std::hypot(cx, cy);
  canvas.Cover([=](float x, float y) {
    const float d = std::hypot(x - cx, y - cy) / r;
    return Rgba{0, 0, 0, strength * SmoothStep(0.55f, 1.05f, d)};
  });
}

void Silhouette(Canvas& canvas, float x, float feet_y, float height, bool long_hair, Rgba colour) {
  const float u = height / 100;
  // The middle of the head is 88 units above the feet; the upper body is measured down from it and
  // the legs up from feet_y, and they meet at the hem, 30 units up.
  const float head_y = feet_y - 88 * u;
  Fill(canvas, Circle(x, head_y, 7 * u), colour);
  Fill(canvas, Capsule({x, head_y + 6 * u}, {x, head_y + 10 * u}, 3 * u), colour);
  // Coat from the shoulders, wider at the hem.
  Fill(canvas,
       Polygon({{x - 11 * u, head_y + 11 * u}, {x + 11 * u, head_y + 11 * u}, {x + 15 * u, feet_y - 30 * u},
                {x - 15 * u, feet_y - 30 * u}}),
       colour);
  Fill(canvas, Capsule({x - 5 * u, feet_y - 30 * u}, {x - 5 * u, feet_y - 1 * u}, 3 * u), colour);
  Fill(canvas, Capsule({x + 5 * u, feet_y - 30 * u}, {x + 5 * u, feet_y - 1 * u}, 3 * u), colour);
  if (long_hair) {
    // Below the shoulders the coat is wider than the hair, so in the one colour the hair shows
    // only beside the head and neck.
    Fill(canvas, Polygon({{x - 8 * u, head_y}, {x + 8 * u, head_y}, {x + 9 * u, head_y + 30 * u}, {x - 9 * u, head_y + 30 * u}}),
         colour);
  }
}
