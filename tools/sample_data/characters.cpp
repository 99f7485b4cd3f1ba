/*
 * Paints the two figures from plain shapes, back to front, each call returning a fresh canvas.
 * CharacterBody gives the figure with a blank head, and CharacterFace gives just the features on a
 * clear canvas of the same size, so a face laid over a body at (0, 0) falls into place. Both take
 * their colours from LookOf. Later shapes cover earlier ones, so the order of the calls is part of
 * the drawing.
 */
#include "tools/sample_data/characters.h"

#include <stdexcept>

#include "tools/sample_data/shapes.h"

namespace {

constexpr int kWidth = 300, kHeight = 600;
// Only some shapes use these. The ears, the fringe, the jaw and the eyes have literal coordinates
// around the same centre, so moving the head means changing those too.
constexpr float kHeadX = 150, kHeadY = 205;
const Rgba kSkin = Hex(0xf7dcc9), kSkinShade = Hex(0xe6bfa9), kLine = Hex(0x3b2622);

struct Look {
  Rgba coat, coat_shade, hair, hair_light, eyes;
  bool long_hair;
};

Look LookOf(char who) {
  // Whatever is not 'A' gets the look of 'B', so callers check the letter first.
  if (who == 'A') return {Hex(0x8a3b32), Hex(0x6a2a25), Hex(0x2b1c1d), Hex(0x5a3a3a), Hex(0x7a3a22), true};
  return {Hex(0x58664c), Hex(0x434f39), Hex(0x26221f), Hex(0x4a423a), Hex(0x2e3a48), false};
}

void Arm(Canvas& c, Point shoulder, Point elbow, Point hand, const Look& look) {
  // The shaded arm goes down first and a narrower one in the coat colour on top, which leaves a
  // darker rim. The hand comes last, 12 below the given point, over the end of the sleeve.
  Fill(c, Capsule(shoulder, elbow, 23), look.coat_shade);
  Fill(c, Capsule(elbow, hand, 20), look.coat_shade);
  Fill(c, Capsule({shoulder.x + 2, shoulder.y}, elbow, 20), look.coat);
  Fill(c, Capsule(elbow, {hand.x, hand.y - 4}, 17), look.coat);
  Fill(c, Circle(hand.x, hand.y + 12, 13), kSkin);
}

void PaperLantern(Canvas& c, float x, float top) {
  Fill(c, Capsule({x, top - 26}, {x, top}, 1.2f), kLine);
  Glow(c, x, top + 34, 90, Hex(0xffb04a, 0.45f));
  Fill(c, Ellipse(x, top + 34, 27, 33), Hex(0xffc870));
  Fill(c, Ellipse(x - 6, top + 28, 12, 20), Hex(0xffe7b0, 0.8f), 6);
  for (float dy : {-18.0f, 0.0f, 18.0f}) Fill(c, Rect(x - 26, top + 34 + dy, x + 26, top + 35.5f + dy), Hex(0xd08840, 0.7f));
  Fill(c, RoundRect(x - 12, top - 2, x + 12, top + 5, 2), Hex(0x2d2220));
  Fill(c, RoundRect(x - 12, top + 64, x + 12, top + 71, 2), Hex(0x2d2220));
}

// Called twice for a body: with front false before anything else, so the neck, coat and head cover
// it, and with front true after the head, so the fringe lies over the forehead.
void Hair(Canvas& c, const Look& look, bool front) {
  if (!front) {
    if (look.long_hair) {
      Fill(c, Union(Polygon({{88, 175}, {212, 175}, {228, 430}, {72, 430}}), Ellipse(150, 430, 78, 22)), look.hair);
    } else {
      Fill(c, Ellipse(kHeadX, 198, 66, 70), look.hair);
    }
    return;
  }
  // The crown and the fringe, whose lower edge is a row of points.
  std::vector<Point> fringe = {{84, 215}, {86, 160}, {110, 132}, {150, 124}, {190, 132}, {214, 160}, {216, 215}};
  const float tips[] = {205, 186, 196, 182, 192, 184, 194, 186, 204};
  // The outline has gone over the crown from left to right, so the tips are added from right to
  // left, x = 204 down to 96. Each is followed by a notch 6 further left and 16 higher, except the
  // last, from which the polygon closes.
  for (int i = 8; i >= 0; --i) {
    fringe.push_back({96 + i * 13.5f, tips[i]});
    if (i > 0) fringe.push_back({90 + i * 13.5f, tips[i] - 16});
  }
  Fill(c, Polygon(fringe), look.hair);
  // A sheen across the crown.
  Fill(c, Intersect(Ring(Ellipse(kHeadX, 178, 50, 40), 4), Rect(104, 120, 196, 152)), WithAlpha(look.hair_light, 0.6f), 3);
  if (look.long_hair) {
    Fill(c, Capsule({92, 190}, {86, 335}, 12), look.hair);
    Fill(c, Capsule({208, 190}, {214, 335}, 12), look.hair);
    // A red ribbon on the right of the head.
    Fill(c, Polygon({{206, 150}, {232, 132}, {230, 168}}), Hex(0xc23a3a));
    Fill(c, Polygon({{206, 150}, {222, 178}, {198, 170}}), Hex(0xa82e30));
  } else {
    Fill(c, RoundRect(86, 180, 98, 228, 5), look.hair);
    Fill(c, RoundRect(202, 180, 214, 228, 5), look.hair);
  }
}

}  // namespace

Canvas CharacterBody(char who, int body) {
  if ((who != 'A' && who != 'B') || body < 1 || body > (who == 'A' ? 2 : 1)) {
    throw std::invalid_argument("no such character body");
  }
  const Look look = LookOf(who);
  Canvas c(kWidth, kHeight);
  Hair(c, look, false);
  // Neck, then the coat from the shoulders down, then the arms.
  Fill(c, RoundRect(131, 250, 169, 325, 12), kSkinShade);
  Fill(c, Union(Polygon({{126, 305}, {174, 305}, {240, 345}, {252, 600}, {48, 600}, {60, 345}}),
                Capsule({78, 345}, {222, 345}, 22)),
       look.coat);
  Fill(c, Polygon({{150, 330}, {160, 600}, {140, 600}}), look.coat_shade);
  if (who == 'A') {
    // A cream scarf wound round the neck, one end hanging.
    Fill(c, Capsule({112, 305}, {188, 305}, 17), Hex(0xeadcc2));
    Fill(c, Capsule({168, 312}, {178, 398}, 11), Hex(0xdccbb0));
  } else {
    // Shirt collar inside the cardigan.
    Fill(c, Polygon({{128, 303}, {150, 334}, {150, 318}, {138, 300}}), Hex(0xf2f2ee));
    Fill(c, Polygon({{172, 303}, {150, 334}, {150, 318}, {162, 300}}), Hex(0xf2f2ee));
    for (float y : {380.0f, 440.0f, 500.0f}) Fill(c, Circle(156, y, 4), Hex(0x2f362a));
  }
  Arm(c, {70, 350}, {60, 455}, {60, 555}, look);
  if (body == 2) {
    // This arm bends so that the hand sits at x = 206, where the lantern's cord runs over it from
    // y = 486 to 512.
    Arm(c, {230, 350}, {244, 455}, {206, 488}, look);
    PaperLantern(c, 206, 512);
  } else {
    Arm(c, {230, 350}, {240, 455}, {240, 555}, look);
  }
  // Ears, head, a shade under the fringe.
  Fill(c, Ellipse(89, 220, 9, 15), kSkinShade);
  // The ears lie under the head, whose edge at 150 + 58 = 208 covers the inner part of this one,
  // from 202.
  Fill(c, Ellipse(211, 220, 9, 15), kSkinShade);
  Fill(c, Union(Ellipse(kHeadX, kHeadY, 58, 62), Polygon({{96, 225}, {204, 225}, {166, 270}, {150, 276}, {134, 270}})),
       kSkin);
  Fill(c, Rect(92, 180, 208, 198), Hex(0xd9a894, 0.35f), 6);
  Hair(c, look, true);
  return c;
}

Canvas CharacterFace(char who, int face) {
  if ((who != 'A' && who != 'B') || face < 1 || face > 4) throw std::invalid_argument("no such character face");
  const Look look = LookOf(who);
  Canvas c(kWidth, kHeight);
  const float eye_y = 220;
  for (float x : {126.0f, 174.0f}) {
    const float side = x < kHeadX ? -1.0f : 1.0f;
    if (face == 2) {
      // Closed in a smile: an upturned arc.
      Fill(c, Intersect(Ring(Circle(x, eye_y + 5, 10), 3.2f), Rect(x - 13, eye_y - 8, x + 13, eye_y + 2)), kLine);
    } else {
      // Half the height of the eye. The iris and pupil shrink with it: at 8 they are 6.5 and 3.6.
      const float open = face == 3 ? 14 : face == 4 ? 8 : 11.5f;
      Fill(c, Ellipse(x, eye_y + 1, 11, open), Hex(0xffffff));
      Fill(c, Ellipse(x, eye_y + 2, 8, open - 1.5f), look.eyes);
      Fill(c, Ellipse(x, eye_y + 3, 4, open * 0.45f), Hex(0x1a1212));
      Fill(c, Circle(x - 3, eye_y - 2, 2.8f), Hex(0xffffff));
      // The upper lid: a heavier line, lower when troubled.
      Fill(c, Capsule({x - 12, eye_y - open + 2 + (face == 4 ? 2.0f : 0.0f)}, {x + 12, eye_y - open + 1}, 2.4f), kLine);
    }
    // Brows: level, raised when surprised, tilted up inwards when troubled.
    const float lift = face == 3 ? -6.0f : 0.0f, tilt = face == 4 ? -5.0f : face == 2 ? 1.0f : 0.0f;
    // The first point is the end nearer the nose, for either eye thanks to side. Smaller y is
    // higher, so a troubled right brow runs from (164, 194) to (184, 199).
    Fill(c, Capsule({x - 10 * side, eye_y - 21 + lift + tilt}, {x + 10 * side, eye_y - 21 + lift}, 1.8f),
         WithAlpha(look.hair, 0.9f));
  }
  const float mouth_y = 252;
  switch (face) {
    case 1:
      // Only the bottom of the ring survives the cut, which turns the ends of the mouth up; face 4
      // keeps the top of its ring and so turns them down.
      Fill(c, Intersect(Ring(Circle(kHeadX, mouth_y - 8, 9), 2), Rect(140, mouth_y - 2, 160, mouth_y + 4)), kLine);
      break;
    case 2:
      Fill(c, Intersect(Ellipse(kHeadX, mouth_y - 2, 11, 10), Rect(138, mouth_y - 2, 162, mouth_y + 10)), Hex(0x9a3a3a));
      Fill(c, Ellipse(kHeadX, mouth_y + 5, 6, 3), Hex(0xe07a7a));
      break;
    case 3:
      Fill(c, Ellipse(kHeadX, mouth_y + 2, 5, 6.5f), Hex(0x8a3434));
      break;
    default:
      Fill(c, Intersect(Ring(Circle(kHeadX, mouth_y + 9, 8), 2), Rect(141, mouth_y - 2, 159, mouth_y + 3)), kLine);
      break;
  }
  // 'A' blushes with every face, 'B' only when smiling or troubled.
  if (face == 2 || face == 4 || who == 'A') {
    for (float x : {112.0f, 188.0f}) Fill(c, Ellipse(x, 242, 12, 6), Hex(0xf08a8a, face == 1 ? 0.25f : 0.45f), 5);
  }
  if (who == 'B') {
    // Round glasses.
    for (float x : {126.0f, 174.0f}) Fill(c, Ring(Circle(x, eye_y + 1, 18), 2.6f), Hex(0x3a3030));
    // The lenses reach 18 either side of 126 and 174, so the bridge fills the gap from 144 to 156
    // and the side pieces start at 108 and 192.
    Fill(c, Capsule({144, eye_y - 2}, {156, eye_y - 2}, 1.5f), Hex(0x3a3030));
    for (float x : {108.0f, 192.0f}) Fill(c, Capsule({x, eye_y - 4}, {x + (x < kHeadX ? -14.0f : 14.0f), eye_y - 6}, 1.4f), Hex(0x3a3030));
    Fill(c, Capsule({118, eye_y - 8}, {124, eye_y - 12}, 1.5f), Hex(0xffffff, 0.6f));
  }
  return c;
}
