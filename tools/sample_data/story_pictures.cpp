/*
 * Draws story pictures from code and layers them into screens. StoryPicture looks a name up in a
 * cache and has Draw run the matching scene function on first use; ComposeGrp and ComposeChr split
 * a code into such names and draw the layers over black. EndingPicture stands apart and is drawn
 * anew on each call. Scenes paint from back to front, so the order of calls decides what hides
 * what. Random-looking detail comes from fixed seeds, which keeps pictures repeatable and lets
 * overlays match their base.
 */
#include "tools/sample_data/story_pictures.h"

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "tools/sample_data/characters.h"
#include "tools/sample_data/scenery.h"
#include "tools/sample_data/shapes.h"
#include "tools/sample_data/text.h"

namespace {

// The scenes place things with literal coordinates made for this size, so changing these constants
// alone would not rescale them.
constexpr int kWidth = 800, kHeight = 600;

// The library at closing time: an arched window on the sunset, shelves of books, the counter's lamp.
Canvas Library() {
  Canvas c(kWidth, kHeight);
  c.Cover(VerticalGradient(0, Hex(0x5e4434), 600, Hex(0x2c211a)));
  for (int x = 0; x < kWidth; x += 40) Fill(c, Rect(x, 0, x + 2, 470), Hex(0x000000, 0.12f));
  // The circle is centred on the top edge of the rectangle with half its width as radius, 120 of
  // 240, so the two join into a smooth arch.
  const Shape window = Union(Rect(80, 150, 320, 430), Circle(200, 150, 120));
  Fill(c, window, VerticalGradient(58, Hex(0x3a3f7c), 430, Hex(0xf4a35a)));
  // The view gets a canvas of its own so that it can be cut to the window before it is drawn. The
  // skyline runs from x 70 to 330 and the opening only from 80 to 320, so it would otherwise spill
  // onto the wall.
  Canvas view(kWidth, kHeight);
  Glow(view, 236, 410, 140, Hex(0xffc070, 0.8f));
  Fill(view, Polygon({{70, 430}, {70, 372}, {110, 356}, {140, 374}, {150, 340}, {175, 340}, {185, 366}, {230, 360},
                      {250, 330}, {270, 360}, {330, 350}, {330, 430}}),
       Hex(0x3b2a44));
  view.Fade([&window](float x, float y) { return Clamp01(0.5f - window.distance(x, y)); });
  c.Draw(view, 0, 0);
  // The frame and bars come after the view, so that they cover its cut edge.
  Fill(c, Ring(window, 14), Hex(0x3a271b));
  Fill(c, Rect(196, 60, 204, 430), Hex(0x3a271b));
  Fill(c, Rect(80, 286, 320, 294), Hex(0x3a271b));
  Fill(c, RoundRect(64, 426, 336, 446, 4), Hex(0x4a3222));
  // Evening light falling from the window across the floor.
  Light(c, Polygon({{90, 430}, {320, 430}, {560, 600}, {150, 600}}), Hex(0xffb060, 0.16f), 30);
  // Shelves to the right, full of books.
  Fill(c, Rect(410, 30, 790, 480), Hex(0x2e1f16));
  for (int shelf = 0; shelf < 5; ++shelf) {
    // Shelves are 90 apart and a board is 10 thick, which leaves 80 for books, exactly the tallest
    // height below (56 + 24).
    const float bottom = 112 + shelf * 90.0f;
    for (float x = 422; x < 778;) {
      // The hash key combines position and shelf. The second argument of Hash01 then gives a
      // separate value for each use: 1 width, 2 height, 3 colour, 4 the band on the spine.
      const int i = static_cast<int>(x) * 7 + shelf;
      const float w = 12 + 14 * Hash01(i, 1, 4), h = 56 + 24 * Hash01(i, 2, 4);
      // Stops before a book that would stick out of the case, leaving a small gap at the right.
      if (x + w > 778) break;
      const Rgba colours[] = {Hex(0x7a2f2a), Hex(0x2f4a6a), Hex(0x5a6a3a), Hex(0x8a6a3a), Hex(0x4a3a5a), Hex(0x6a4a2a)};
      // The factor stays below 6 so that a hash of exactly 1 still gives index 5, the last colour.
      const Rgba spine = colours[static_cast<int>(Hash01(i, 3, 4) * 5.99f)];
      Fill(c, Rect(x, bottom - h, x + w - 1.5f, bottom), spine);
      if (Hash01(i, 4, 4) > 0.4f) Fill(c, Rect(x + 2, bottom - h + 12, x + w - 3.5f, bottom - h + 16), Hex(0xd8c08a, 0.7f));
      x += w;
    }
    Fill(c, Rect(410, bottom, 790, bottom + 10), Hex(0x4a3222));
  }
  // The floor starts at 470 and is painted after the shelves, so it hides the foot of the case
  // (480) and the lowest board (from 472).
  Fill(c, Rect(0, 470, 800, 600), VerticalGradient(470, Hex(0x5a3b28), 600, Hex(0x3a2519)));
  for (float y : {500.0f, 540.0f, 585.0f}) Fill(c, Rect(0, y, 800, y + 2), Hex(0x000000, 0.25f));
  // The counter and its lamp.
  Fill(c, RoundRect(-20, 488, 330, 640, 6), Hex(0x4a3020));
  Fill(c, Rect(-20, 488, 330, 498), Hex(0x6b4a32));
  // The glow goes down before the lamp, so the lamp's own colours are not brightened by it.
  Glow(c, 270, 430, 160, Hex(0xffc070, 0.35f));
  Fill(c, RoundRect(262, 470, 278, 490, 3), Hex(0x2a2a2a));
  Fill(c, Capsule({270, 470}, {270, 440}, 2), Hex(0x2a2a2a));
  Fill(c, Polygon({{248, 444}, {292, 444}, {282, 420}, {258, 420}}), Hex(0x3d6a4a));
  Vignette(c, 0.55f);
  return c;
}

// The hill at night: the far town below, the moon, unlit stone lanterns along the path.
Canvas Hill() {
  Canvas c(kWidth, kHeight);
  Sky(c, Hex(0x0a0f2e), Hex(0x1c2456), Hex(0x3d3c70), 440);
  Stars(c, 430, 11);
  Moon(c, 646, 104, 30);
  Fill(c, Polygon({{0, 420}, {120, 405}, {260, 425}, {420, 400}, {560, 420}, {800, 395}, {800, 470}, {0, 470}}),
       Hex(0x181b3a));
  // Drawn before the near hill, whose outline rises past y 452 at about x 187; lights at that
  // height further right disappear behind it.
  TownLights(c, 0, 340, 452, 5);
  Fill(c, Polygon({{0, 480}, {200, 450}, {420, 410}, {620, 372}, {800, 350}, {800, 600}, {0, 600}}),
       VerticalGradient(350, Hex(0x1c2b2e), 600, Hex(0x0b1214)));
  Fill(c, Polygon({{330, 600}, {560, 600}, {640, 470}, {690, 378}, {668, 378}, {580, 470}}), Hex(0x2a3636, 0.8f), 6);
  // The same lantern at three distances, farthest first: the height grows from 34 to 120 as the
  // base moves down the picture from 380 to 560.
  StoneLantern(c, 700, 380, 34, false);
  StoneLantern(c, 632, 432, 52, false);
  StoneLantern(c, 130, 560, 120, false);
  Grass(c, 588, Hex(0x060a0b), 3);
  Vignette(c, 0.5f);
  return c;
}

// The shopping street at dusk, running towards the hill.
Canvas Street() {
  Canvas c(kWidth, kHeight);
  Sky(c, Hex(0x1f2452), Hex(0x8c4b6c), Hex(0xf2a462), 330);
  Fill(c, Polygon({{250, 330}, {330, 300}, {400, 286}, {470, 300}, {560, 330}}), Hex(0x2c2440));
  const float vx = 400, vy = 330;
  for (int side = 0; side < 2; ++side) {
    const float near_x = side == 0 ? 0 : 800, far_x = side == 0 ? 340 : 460;
    // Puts a point of the side wall into perspective. `height` is the y it would have at the near
    // edge, and k shrinks its offset from the vanishing point, from 1 near to 0.15 far. A height
    // of 600 therefore lands at 600 near and at 330 + 270 * 0.15 = 370.5 far.
    const auto at = [&](float s, float height) {  // s from near (0) to far (1) along the wall
      const float x = near_x + (far_x - near_x) * s;
      const float k = (x - vx) / (near_x - vx);
      return Point{x, vy + (height - vy) * k};
    };
    Fill(c, Polygon({at(0, 40), at(1, 40), at(1, 600), at(0, 600)}), Hex(0x2a2030));
    for (int n = 0; n < 6; ++n) {
      // The power below 1 makes houses narrower with distance: the first takes about 0.34 of the
      // wall, the last about 0.10. Each s1 equals the next s0, so the houses meet without gaps.
      const float s0 = std::pow(n / 6.0f, 0.6f), s1 = std::pow((n + 1) / 6.0f, 0.6f);
      const float roof = 40 + 60 * Hash01(n, side, 2);
      Fill(c, Polygon({at(s0, roof), at(s1, roof), at(s1, 600), at(s0, 600)}), Mix(Hex(0x3a2a3a), Hex(0x4a3040), n / 6.0f));
      for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 2; ++col) {
          // Leaves about a third of the windows dark. The key differs for each house, row, column
          // and side, so the pattern does not repeat across the street.
          if (Hash01(n * 10 + row, col + side * 5, 9) < 0.35f) continue;
          const float a = s0 + (s1 - s0) * (0.2f + col * 0.4f), b = a + (s1 - s0) * 0.25f;
          // The lowest row ends at roof + 370, between 410 and 470. The awning drawn afterwards
          // spans 430 to 470 and covers whatever hangs below its upper edge.
          const float top = roof + 60 + row * 120, bottom = top + 70;
          const Rgba light = Hex(0xffc777, 0.9f);
          Fill(c, Polygon({at(a, top), at(b, top), at(b, bottom), at(a, bottom)}), light);
        }
      }
      // A shop awning over the street at the foot of each house.
      Fill(c, Polygon({at(s0, 430), at(s1, 430), at(s1, 470), at(s0, 470)}),
           n % 2 ? Hex(0x8a3a3a) : Hex(0x3a5a6a));
    }
  }
  Fill(c, Polygon({{0, 600}, {800, 600}, {430, 330}, {370, 330}}), VerticalGradient(330, Hex(0x4a3a48), 600, Hex(0x2a2228)));
  for (int i = 0; i < 4; ++i) {
    // One factor scales a lamp's offset, base and height about the vanishing point, so the posts
    // line up towards it. The first pair stands at x 70 and 730 with base 600; the second, at
    // 0.62, has its base at about 497.
    const float k = std::pow(0.62f, static_cast<float>(i));
    for (int side = -1; side <= 1; side += 2) {
      const float x = vx + side * 330 * k, base = vy + 270 * k, top = base - 210 * k;
      Fill(c, Capsule({x, base}, {x, top}, 3 * k + 1), Hex(0x1a161c));
      Glow(c, x, top, 60 * k + 10, Hex(0xffd080, 0.6f));
      Fill(c, Circle(x, top, 6 * k + 2), Hex(0xfff0c8));
    }
  }
  Vignette(c, 0.45f);
  return c;
}

// The book open on the counter with the folded note on it.
Canvas Book() {
  Canvas c(kWidth, kHeight);
  c.Cover([](float x, float y) {
    // Dividing x by far more than y stretches the noise sideways into wood grain. The weights add
    // up to 1, so the grain stays within the 0..1 that the colour mix uses.
    const float grain = ValueNoise(x / 90, y / 6, 8) * 0.6f + ValueNoise(x / 20, y / 2, 9) * 0.4f;
    return Mix(Hex(0x3d2818), Hex(0x6a4428), grain);
  });
  // The book's shadow goes first; it is shifted from the pages and has a wide soft edge, so only
  // its rim shows around them.
  Fill(c, Polygon({{96, 140}, {400, 160}, {408, 548}, {80, 520}}), Hex(0x000000, 0.4f), 18);
  const Paint paper = [](float x, float) {
    // The paper is darkest at the fold, x 400, and reaches its full colour 100 pixels away.
    // Measuring by absolute distance lets one paint serve both pages.
    const float gutter = std::abs(x - 400) / 300;
    return Mix(Hex(0xb8a680), Hex(0xf3e8cf), Clamp01(gutter * 3));
  };
  Fill(c, Polygon({{110, 120}, {400, 150}, {400, 520}, {90, 498}}), paper);
  Fill(c, Polygon({{400, 150}, {690, 120}, {712, 498}, {400, 520}}), paper);
  for (int line = 0; line < 13; ++line) {
    for (int page = 0; page < 2; ++page) {
      const float y = 170 + line * 25.0f, x0 = page ? 430.0f : 130.0f;
      // Lines vary from 132 to 220 pixels, so even the longest on the left ends at 350, short of
      // the fold.
      const float length = 220 * (0.6f + 0.4f * Hash01(line, page, 3));
      Fill(c, Rect(x0, y, x0 + length, y + 3), Hex(0x6a5a48, 0.55f));
    }
  }
  // The note, folded twice, lying across the right-hand page.
  Fill(c, Polygon({{478, 262}, {618, 250}, {628, 352}, {488, 366}}), Hex(0x000000, 0.35f), 8);
  Fill(c, Polygon({{470, 255}, {610, 243}, {620, 345}, {480, 357}}), Hex(0xfaf3df));
  Fill(c, Capsule({475, 306}, {615, 294}, 0.8f), Hex(0xc9bb9a));
  Glow(c, 200, 60, 420, Hex(0xffc880, 0.25f));
  Vignette(c, 0.6f);
  return c;
}

// The note unfolded over the book, in a soft hand.
Canvas NoteOpen() {
  // Nothing is painted around the sheet and its shadow, and there is no vignette, because this
  // picture lies over Book and must let it show through.
  Canvas c(kWidth, kHeight);
  const Shape sheet = Polygon({{230, 170}, {580, 152}, {598, 420}, {246, 440}});
  // The sheet's own corners moved by 12 pixels both ways; moving the sheet means moving these too.
  Fill(c, Polygon({{242, 182}, {592, 164}, {610, 432}, {258, 452}}), Hex(0x000000, 0.35f), 12);
  Fill(c, sheet, VerticalGradient(150, Hex(0xfdf7e6), 440, Hex(0xf0e4c6)));
  Fill(c, Capsule({238, 306}, {590, 287}, 0.8f), Hex(0xcdbf9c));
  Fill(c, Capsule({410, 162}, {424, 430}, 0.8f), Hex(0xd6c9a8));
  TextFace hand(TextFace::Style::kMincho, 30);
  hand.Draw(c, 282, 232, "灯りがともる頃、", Hex(0x5a3a22));
  hand.Draw(c, 322, 300, "丘で待っています。", Hex(0x5a3a22));
  return c;
}

// Where one lantern of the row stands: its x, the y of its foot and its height in pixels.
struct LanternPlace {
  float x, base, height;
};
// Lanterns and LanternsLit both read this table, so the lit lanterns land exactly on the unlit
// ones. Heights shrink from 230 to 44 as the bases rise, which gives the row its depth.
const LanternPlace kRow[] = {{110, 578, 230}, {338, 470, 130}, {476, 424, 86}, {568, 398, 60}, {630, 384, 44}};

// Akari at the first lantern of the row, a match in her hand.
Canvas Lanterns() {
  Canvas c(kWidth, kHeight);
  Sky(c, Hex(0x090d2a), Hex(0x18204c), Hex(0x2f3064), 380);
  Stars(c, 370, 17);
  Moon(c, 700, 90, 26);
  Fill(c, Polygon({{0, 420}, {300, 392}, {620, 376}, {800, 384}, {800, 600}, {0, 600}}),
       VerticalGradient(376, Hex(0x1a2628), 600, Hex(0x0a1012)));
  for (const LanternPlace& p : kRow) StoneLantern(c, p.x, p.base, p.height, false);
  Silhouette(c, 262, 590, 300, true, Hex(0x121424));
  // The raised arm, as one thick line ending just beside the flame drawn next.
  Fill(c, Capsule({250, 352}, {182, 432}, 9), Hex(0x121424));
  Glow(c, 176, 432, 40, Hex(0xffb050, 0.8f));
  Fill(c, Ellipse(176, 428, 4, 8), Hex(0xfff0b0));
  Grass(c, 590, Hex(0x05090a), 5);
  Vignette(c, 0.45f);
  return c;
}

// The same row with its fire boxes burning.
Canvas LanternsLit() {
  Canvas c(kWidth, kHeight);
  for (const LanternPlace& p : kRow) StoneLantern(c, p.x, p.base, p.height, true);
  // Akari stands in front of the nearest one again.
  Silhouette(c, 262, 590, 300, true, Hex(0x121424));
  // The figure, arm and grass repeat the values in Lanterns. They are needed here because the lit
  // row is drawn over that picture and would otherwise cover them; a change to one function has to
  // be made in the other.
  Fill(c, Capsule({250, 352}, {182, 432}, 9), Hex(0x121424));
  Grass(c, 590, Hex(0x05090a), 5);
  return c;
}

// From the hilltop over the town: the two of them, one paper lantern just let go.
Canvas SkyScene() {
  Canvas c(kWidth, kHeight);
  Sky(c, Hex(0x070a26), Hex(0x141b48), Hex(0x35305e), 440);
  Stars(c, 430, 23, 1.4f);
  Fill(c, Polygon({{0, 440}, {800, 430}, {800, 520}, {0, 520}}), Hex(0x15183a));
  TownLights(c, 0, 800, 488, 7, 1.3f);
  TownLights(c, 0, 800, 505, 8, 1.6f);
  Fill(c, Polygon({{0, 530}, {260, 512}, {520, 520}, {800, 540}, {800, 600}, {0, 600}}), Hex(0x07090c));
  Silhouette(c, 356, 560, 150, true, Hex(0x07090c));
  Silhouette(c, 448, 560, 166, false, Hex(0x07090c));
  // The lantern hangs midway between the figures: 402 is the mean of 356 and 448.
  Glow(c, 402, 404, 40, Hex(0xffb050, 0.7f));
  Fill(c, Polygon({{392, 392}, {412, 392}, {409, 414}, {395, 414}}), Hex(0xffd27a));
  return c;
}

// Paper lanterns rising over the whole sky, smaller as they climb.
Canvas SkyLanterns() {
  Canvas c(kWidth, kHeight);
  for (int i = 0; i < 46; ++i) {
    // Heights fall between 30 and 410; the power below 1 raises the hash a little and so moves
    // lanterns towards the lower sky.
    const float y = 30 + 380 * std::pow(Hash01(i, 1, 31), 0.8f);
    const float x = 40 + 720 * Hash01(i, 2, 31);
    // Size follows y, from about 0.43 at the top of the range to 1.42 at the bottom, and scales
    // the glow and the body alike.
    const float s = 0.35f + 1.1f * (y / 420);
    Glow(c, x, y, 34 * s, Hex(0xffa040, 0.55f));
    Fill(c, Polygon({{x - 8 * s, y - 10 * s}, {x + 8 * s, y - 10 * s}, {x + 6 * s, y + 10 * s}, {x - 6 * s, y + 10 * s}}),
         Hex(0xffcf78));
    // A brighter strip over the lowest fifth of the body, where the flame would be.
    Fill(c, Rect(x - 6 * s, y + 6 * s, x + 6 * s, y + 10 * s), Hex(0xfff2c2));
  }
  return c;
}

// Months later, from the street: one light on the far hill.
Canvas OneLight() {
  Canvas c(kWidth, kHeight);
  Sky(c, Hex(0x05081e), Hex(0x0f1638), Hex(0x232754), 420);
  Stars(c, 380, 41, 0.6f);
  Fill(c, Polygon({{120, 420}, {300, 360}, {420, 330}, {540, 350}, {700, 420}}), Hex(0x111530));
  Glow(c, 432, 338, 50, Hex(0xffb050, 0.6f));
  // A small strong glow on top of the wide faint one gives the light a core. Both sit just below
  // the hill's outline, which is at y 332 here.
  Glow(c, 432, 338, 12, Hex(0xfff0c0, 0.9f));
  // Roofs of the town in front, a few windows still lit.
  std::vector<Point> roofs = {{0, 600}};
  // Each step adds a low point and, 25 pixels on, a peak 20 higher, which makes a zigzag of roofs.
  // The last step reaches x 825, past the canvas, so the right edge has no gap.
  for (int i = 0; i <= 16; ++i) {
    const float x = i * 50.0f, h = 430 + 60 * Hash01(i, 1, 44);
    roofs.push_back({x, h + 20});
    roofs.push_back({x + 25, h});
  }
  roofs.push_back({800, 600});
  Fill(c, Polygon(roofs), Hex(0x0a0b14));
  for (int i = 0; i < 18; ++i) {
    if (Hash01(i, 2, 45) < 0.5f) continue;
    const float x = 20 + i * 44.0f, y = 500 + 70 * Hash01(i, 3, 45);
    Fill(c, Rect(x, y, x + 10, y + 14), Hex(0xffc070, 0.85f));
  }
  Vignette(c, 0.5f);
  return c;
}

// One cached picture with its own flag. The pointer lets the entry exist in the map before
// anything is drawn, and the flag, which cannot be copied or moved, is built in place there.
struct Entry {
  std::once_flag drawn;
  std::unique_ptr<Canvas> picture;
};

// Tries the fixed scene names first, then reads the character patterns, with the letter in front
// and a two-digit number: "A000200" is body 2, "A000003" is face 3. Digits that std::stoi cannot
// read also end in std::invalid_argument.
Canvas Draw(const std::string& name) {
  if (name == "H010000") return Library();
  if (name == "H020000") return Hill();
  if (name == "H030000") return Street();
  if (name == "E010000") return Book();
  if (name == "E011000") return NoteOpen();
  if (name == "E020000") return Lanterns();
  if (name == "E021000") return LanternsLit();
  if (name == "E030000") return SkyScene();
  if (name == "E031000") return SkyLanterns();
  if (name == "E040000") return OneLight();
  // "A000100": a body; "A000001": a face.
  if (name.size() == 7 && name.compare(1, 2, "00") == 0 && name.compare(5, 2, "00") == 0) {
    return CharacterBody(name[0], std::stoi(name.substr(3, 2)));
  }
  if (name.size() == 7 && name.compare(1, 4, "0000") == 0) return CharacterFace(name[0], std::stoi(name.substr(5, 2)));
  throw std::invalid_argument("no story picture named " + name);
}

}  // namespace

// The mutex guards only the map lookup; the drawing runs under the entry's own flag. Different
// pictures can thus be drawn at the same time, while a second request for the same one waits for
// the first. If Draw throws, the flag stays unset and the next call tries again.
const Canvas& StoryPicture(const std::string& name) {
  static std::mutex lock;
  static std::map<std::string, Entry> pictures;
  Entry* entry;
  {
    const std::lock_guard<std::mutex> guard(lock);
    // Nodes of a std::map do not move when others are inserted, so this pointer stays valid after
    // the lock is released. Entries are not erased, which keeps the returned references good as
    // well.
    entry = &pictures[name];
  }
  std::call_once(entry->drawn, [&] { entry->picture = std::make_unique<Canvas>(Draw(name)); });
  return *entry->picture;
}

const std::vector<StoryPictureFile>& StoryPictureFiles() {
  using Format = StoryPictureFile::Format;
  // Names listed here have to be ones that Draw knows, as StoryPicture throws for others.
  static const std::vector<StoryPictureFile> files = {
      {"H010000", Format::kJpeg},       {"H020000", Format::kOpaquePng},  {"H030000", Format::kOpaquePng},
      {"E010000", Format::kJpeg},       {"E011000", Format::kOverlayPng}, {"E020000", Format::kOpaquePng},
      {"E021000", Format::kOverlayPng}, {"E030000", Format::kOpaquePng},  {"E031000", Format::kOverlayPng},
      {"E040000", Format::kOpaquePng},  {"A000100", Format::kOverlayPng}, {"A000200", Format::kOverlayPng},
      {"A000001", Format::kOverlayPng}, {"A000002", Format::kOverlayPng}, {"A000003", Format::kOverlayPng},
      {"A000004", Format::kOverlayPng}, {"B000100", Format::kOverlayPng}, {"B000001", Format::kOverlayPng},
      {"B000002", Format::kOverlayPng}, {"B000003", Format::kOverlayPng}, {"B000004", Format::kOverlayPng}};
  return files;
}

// The code must have seven characters. The first three name the base, and each of the other four
// that is not '0' adds an overlay with that character alone in its place: "E021000" draws E020000,
// then E021000 over it.
Canvas ComposeGrp(const std::string& code) {
  const std::string prefix = code.substr(0, 3);
  Canvas out(kWidth, kHeight, Hex(0x000000));
  out.Draw(StoryPicture(prefix + "0000"), 0, 0);
  for (int position = 3; position < 7; ++position) {
    if (code[position] == '0') continue;
    std::string layer = prefix + "0000";
    layer[position] = code[position];
    out.Draw(StoryPicture(layer), 0, 0);
  }
  return out;
}

// Reads the code as a letter and three pairs of digits for scene, body and face, where "00" leaves
// a layer out. "A010203" draws H010000, A000200 and A000003 in that order.
Canvas ComposeChr(const std::string& code, const std::vector<std::pair<char, int>>& positions) {
  Canvas out(kWidth, kHeight, Hex(0x000000));
  const std::string letter(1, code[0]);
  if (code.compare(1, 2, "00") != 0) out.Draw(StoryPicture("H" + code.substr(1, 2) + "0000"), 0, 0);
  int x = 0;
  for (const auto& [who, at] : positions) {
    // The first match wins, so a '*' entry placed before a letter hides it. Without a match x
    // stays 0.
    if (who == code[0] || who == '*') {
      x = at;
      break;
    }
  }
  if (code.compare(3, 2, "00") != 0) out.Draw(StoryPicture(letter + "00" + code.substr(3, 2) + "00"), x, 0);
  // The face uses the same x as the body and is drawn after it, since the two are separate layers
  // that have to line up.
  if (code.compare(5, 2, "00") != 0) out.Draw(StoryPicture(letter + "0000" + code.substr(5, 2)), x, 0);
  return out;
}

Canvas EndingPicture(int number) {
  Canvas c(kWidth, kHeight);
  Sky(c, Hex(0x04061a), Hex(0x0c1034), Hex(0x1c1f48), 600);
  // The number goes into the seed, so each ending picture gets a star field of its own.
  Stars(c, 600, 50 + number, 0.8f);
  TextFace large(TextFace::Style::kMincho, 56), body(TextFace::Style::kMincho, 26);
  const Rgba ink = Hex(0xf4ead2), soft = Hex(0xb8b4d8);
  switch (number) {
    case 1:
      Glow(c, 400, 250, 200, Hex(0xffb050, 0.15f));
      large.DrawCentred(c, 400, 220, "灯りの丘", ink);
      body.DrawCentred(c, 400, 320, "Sorvind サンプルゲーム", soft);
      break;
    case 2:
      body.DrawCentred(c, 400, 150, "登場人物", soft);
      body.DrawCentred(c, 400, 210, "灯　……　丘の灯りの番人", ink);
      body.DrawCentred(c, 400, 260, "湊　……　図書館のアルバイト", ink);
      body.DrawCentred(c, 400, 360, "物語・絵・音楽・声", soft);
      body.DrawCentred(c, 400, 420, "どれもプログラムが一から作りました", ink);
      break;
    // Numbers other than 1 and 2 get the closing words.
    default:
      Glow(c, 400, 280, 240, Hex(0xffb050, 0.2f));
      large.DrawCentred(c, 400, 230, "おわり", ink);
      body.DrawCentred(c, 400, 330, "遊んでくれて、ありがとう。", soft);
      break;
  }
  return c;
}
