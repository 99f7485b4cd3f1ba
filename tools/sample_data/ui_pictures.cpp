/*
 * Paints the game's screens as canvases, from filled shapes, glows and lettering laid down back to
 * front. The helpers either draw into a canvas they are given or return a small one, and the
 * public functions place those results at fixed pixel positions. Those positions are what a reader
 * of the pictures cuts by, so a shape may change its look freely but not its cell. Menu buttons
 * and speaker icons also take their places from the layout.
 */
#include "tools/sample_data/ui_pictures.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/sample_data/characters.h"
#include "tools/sample_data/scenery.h"
#include "tools/sample_data/shapes.h"
#include "tools/sample_data/text.h"

namespace {

constexpr float kPi = 3.14159265f;
const Rgba kWhite = Hex(0xffffff), kGold = Hex(0xffd98a), kInk = Hex(0xf4ecd8), kNight = Hex(0x0b1030);

// The message box frame: white, so that the text colour setting tints it, shaped by its opacity alone;
// black where it should stay dark.
void MessageFrame(Canvas& c, int top) {
  // The panel reaches down to y 214 on a canvas of 200 rows, so its bottom edge and lower corners
  // are cut off.
  const Shape panel = RoundRect(6, 8, 794, 214, 14);
  Canvas frame(800, 200);
  // Opacity climbs from 0.86 at y 20 to 1 at y 190; halfway, at y 105, it is 0.93.
  Fill(frame, panel, [](float, float y) { return WithAlpha(Hex(0xffffff), 0.86f + 0.14f * Clamp01((y - 20) / 170)); });
  Fill(frame, Rect(24, 22, 776, 24), Hex(0x000000, 0.6f));
  Fill(frame, Ring(panel, 2), Hex(0x000000, 0.7f));
  // The pixels are copied, not blended, so that the sheet keeps the frame's own opacity. The sheet
  // needs 200 rows from top on.
  for (int y = 0; y < frame.Height(); ++y) {
    for (int x = 0; x < frame.Width(); ++x) c.At(x, top + y) = frame.At(x, y);
  }
}

void Panel(Canvas& c, float x0, float y0, float x1, float y1) {
  // The gradient is tied to the panel's own top and bottom, so a panel of another height still
  // runs through both colours.
  Fill(c, RoundRect(x0, y0, x1, y1, 8), VerticalGradient(y0, Hex(0x1e2a56), y1, Hex(0x0e1430)));
  Fill(c, Ring(RoundRect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 7), 1.4f), Hex(0xc8d2ff, 0.9f));
}

void SmallButton(Canvas& c, float x, float y, const char* label, TextFace& face) {
  // The button stays one pixel inside a cell of 48 × 24, so cells stacked 24 apart show a gap of
  // two pixels.
  Fill(c, RoundRect(x + 1, y + 1, x + 47, y + 23, 5), Hex(0x0c1226, 0.85f));
  Fill(c, Ring(RoundRect(x + 1.5f, y + 1.5f, x + 46.5f, y + 22.5f, 5), 1), Hex(0xffffff, 0.9f));
  face.DrawCentred(c, x + 24, y + 5, label, kWhite);
}

void Triangle(Canvas& c, float cx, float cy, float size, bool down, Rgba colour) {
  // The sign mirrors the shape about cy: with size 10 and cy 50, the base is at 44 and the tip at
  // 57 when pointing down, 56 and 43 when pointing up.
  const float s = down ? 1.0f : -1.0f;
  Fill(c, Polygon({{cx - size, cy - size * 0.6f * s}, {cx + size, cy - size * 0.6f * s}, {cx, cy + size * 0.7f * s}}),
       colour);
}

// The title background: the hill with its lanterns burning, the town below, the name of the game.
Canvas TitleBackground() {
  Canvas c(800, 600);
  // Each layer covers the ones before it, so the order runs from the sky through the far ridge and
  // the town to the near hill.
  Sky(c, Hex(0x070b28), Hex(0x182050), Hex(0x3b386c), 430);
  Stars(c, 420, 61, 1.2f);
  Moon(c, 690, 96, 28);
  Fill(c, Polygon({{0, 430}, {800, 410}, {800, 480}, {0, 480}}), Hex(0x14183a));
  TownLights(c, 0, 500, 462, 9, 1.2f);
  Fill(c, Polygon({{0, 520}, {180, 470}, {360, 430}, {520, 400}, {800, 380}, {800, 600}, {0, 600}}),
       VerticalGradient(380, Hex(0x18242a), 600, Hex(0x070c0e)));
  // The lanterns go from the farthest to the nearest, growing from 40 to 150, so that a near one
  // may overlap a far one.
  StoneLantern(c, 470, 404, 40, true);
  StoneLantern(c, 370, 440, 62, true);
  StoneLantern(c, 220, 505, 96, true);
  StoneLantern(c, 70, 590, 150, true);
  Grass(c, 592, Hex(0x040708), 7);
  TextFace title(TextFace::Style::kMincho, 76), sub(TextFace::Style::kMincho, 22);
  // The glow comes before the lettering, which would otherwise be tinted by it.
  Glow(c, 210, 140, 220, Hex(0xffb050, 0.18f));
  title.DrawShadowed(c, 56, 88, "灯りの丘", kInk, Hex(0x000000, 0.6f));
  sub.Draw(c, 66, 190, "Akari no Oka  ―  a Sorvind sample", Hex(0xc8c4e8));
  return c;
}

// A menu button over its place in the background: dark glass with a gold edge; lit, warm with a lantern mark.
Canvas MenuButton(const Canvas& background, int x, int y, const std::string& label, bool lit, TextFace& face) {
  // The button is painted on a copy of its background, so the finished cell can replace that part
  // of the screen without any blending.
  Canvas cell = background.Crop(x, y, 248, 40);
  if (lit) {
    Glow(cell, 124, 20, 150, Hex(0xffb050, 0.35f));
    Fill(cell, RoundRect(2, 2, 246, 38, 9), Hex(0x3a2810, 0.7f));
    Fill(cell, Ring(RoundRect(2.5f, 2.5f, 245.5f, 37.5f, 9), 1.5f), kGold);
    Fill(cell, Circle(22, 20, 5), Hex(0xffe4a0));
    // This second, smaller glow lies over the glass and the mark; the wide one above lies under
    // the glass, which dims it.
    Glow(cell, 22, 20, 14, Hex(0xffc060, 0.8f));
  } else {
    Fill(cell, RoundRect(2, 2, 246, 38, 9), Hex(0x080c22, 0.55f));
    Fill(cell, Ring(RoundRect(2.5f, 2.5f, 245.5f, 37.5f, 9), 1), Hex(0xd8c89a, 0.6f));
  }
  face.DrawCentred(cell, 124, 9, label, lit ? Hex(0xffe6a8) : kInk);
  return cell;
}

Canvas Portrait(char who) {
  Canvas figure = CharacterBody(who, 1);
  figure.Draw(CharacterFace(who, 1), 0, 0);
  Canvas icon(48, 48);
  // A square of 132 pixels around the head shrinks to a third, 44, which leaves a margin of 2 on
  // each side of the icon.
  const Canvas head = figure.Crop(84, 136, 132, 132).Scaled(44, 44);
  Fill(icon, Circle(24, 24, 23), Hex(0x1a2246));
  for (int y = 0; y < 44; ++y) {
    // The mask is a disc with a soft edge one pixel wide: full up to 20.5 from the centre, half at
    // 21, nothing from 21.5 on.
    for (int x = 0; x < 44; ++x) icon.Blend(x + 2, y + 2, head.At(x, y), Clamp01(21.5f - std::hypot(x + 0.5f - 22, y + 0.5f - 22)));
  }
  Fill(icon, Ring(Circle(24, 24, 22.5f), 1.6f), kGold);
  return icon;
}

}  // namespace

Canvas SystemPicture() {
  Canvas c(800, 808);
  // Page icons, two sets of four 16 × 16 frames: a light circling, and an arrow that bobs.
  for (int frame = 0; frame < 4; ++frame) {
    const float x = frame * 16 + 8.0f, a = frame * kPi / 2;
    Fill(c, Ring(Circle(x, 24, 5), 1), Hex(0xffffff, 0.5f));
    // The light moves a quarter turn a frame. With y growing downwards it runs clockwise: frame 0
    // has it to the right, frame 1 below.
    Fill(c, Circle(x + 5 * std::cos(a), 24 + 5 * std::sin(a), 2.2f), kGold);
    // The second set starts at x 64. Its offsets are 0, 1, 2, 1, so the arrow returns to the first
    // frame without a jump.
    Triangle(c, 64 + frame * 16 + 8.0f, 23 + (frame == 2 ? 2.0f : frame % 2 ? 1.0f : 0.0f), 5, true, kWhite);
  }
  MessageFrame(c, 40);
  // Three frames of 584 × 40, with two empty rows between them to keep their edges apart when cut
  // out.
  Panel(c, 72, 240, 656, 280);
  Panel(c, 72, 282, 656, 322);
  Panel(c, 72, 324, 656, 364);
  TextFace small(TextFace::Style::kGothic, 11);
  const char* labels[] = {"LOG", "SKIP", "AUTO", "QSAVE", "QLOAD"};
  // The fifth button's cell ends at 288 + 5 * 24 = 408, exactly where the page icon's cell begins.
  for (int k = 0; k < 5; ++k) SmallButton(c, 752, 288 + 24.0f * k, labels[k], small);
  // A radius of 12 about (764, 420) spans the icon's cell of 24 × 24 and no more.
  Glow(c, 764, 420, 12, Hex(0xffc060, 0.6f));
  Triangle(c, 764, 419, 7, true, Hex(0xfff0c8));
  // Backlog scroll track with its arrows, and the thumb.
  Fill(c, RoundRect(2, 240, 30, 808, 8), Hex(0x0a0e22, 0.9f));
  Fill(c, Rect(15, 262, 17, 786), Hex(0xffffff, 0.25f));
  Triangle(c, 16, 250, 8, false, kWhite);
  Triangle(c, 16, 798, 8, true, kWhite);
  Fill(c, RoundRect(33, 241, 55, 271, 5), VerticalGradient(240, Hex(0xe8ecff), 272, Hex(0xa8b0d8)));
  for (float y : {250.0f, 255.0f, 260.0f}) Fill(c, Rect(38, y, 50, y + 1.2f), Hex(0x505880));
  return c;
}

Canvas TitlePicture(const Layout& layout) {
  const Canvas background = TitleBackground();
  // The last lit row starts at 896 + 5 * 48 = 1136 and is 40 high, which gives the height of 1176.
  Canvas c(800, 1176);
  c.Draw(background, 0, 0);
  // Columns of the title, configuration and extra menus; rows 0 to 5 stand 48 pixels apart on the screen.
  const std::vector<std::vector<std::string>> columns = {
      {"マニュアル", "はじめから", "つづきから", "コンフィグ", "おまけ", "おわる"},
      {"システム設定", "サウンド設定", "主人公の名前", "", "", "もどる"},
      {"CGアルバム", "シーン回想", "", "", "", "もどる"}};
  TextFace face(TextFace::Style::kMincho, 22);
  for (size_t column = 0; column < columns.size(); ++column) {
    for (int row = 0; row < 6; ++row) {
      const std::string& label = columns[column][row];
      // An empty label leaves its cell blank but still counts as a row, so the last entry of every
      // menu stays in row 5.
      if (label.empty()) continue;
      // All three menus stand at the same place on the screen, so a row is cropped from the same
      // background in each column; only the cell it is stored in differs.
      const int x = layout.menu_x, y = layout.menu_y + 48 * row, cell_x = static_cast<int>(column) * 256;
      c.Draw(MenuButton(background, x, y, label, false, face), cell_x, 608 + 48 * row);
      // The lit set follows six rows of 48 below the normal one: 608 + 288 = 896.
      c.Draw(MenuButton(background, x, y, label, true, face), cell_x, 896 + 48 * row);
    }
  }
  return c;
}

Canvas BrandPicture() {
  Canvas c(800, 600, Hex(0x000000));
  StoneLantern(c, 400, 300, 110, true);
  TextFace name(TextFace::Style::kGothic, 44), note(TextFace::Style::kGothic, 18);
  name.DrawCentred(c, 400, 340, "S O R V I N D", kInk);
  note.DrawCentred(c, 400, 410, "このゲームの絵と音と声は、すべてプログラムが作りました", Hex(0x9a98b8));
  return c;
}

Canvas ManualPage(int page) {
  struct Text {
    const char* title;
    std::vector<const char*> lines;
  };
  static const Text kPages[] = {
      {"基本の操作",
       {"左クリック、Enter　　文章を先へ進める", "右クリック、Esc　　　メッセージ枠を隠す（もう一度で戻る）",
        "Shift を押したまま　　読み進める", "Ctrl を押したまま　　文字を一度に出す", "F12　　　　　　　　　ゲームを終える"}},
      {"メッセージ枠のボタン",
       {"LOG　　これまでの文章を読み返す", "　　　　顔のアイコンを押すと、声をもう一度", "SKIP　 読んだところを飛ばす",
        "AUTO　 声と時間に合わせて自動で進む", "QSAVE　その場でクイックセーブ", "QLOAD　最新のクイックセーブから再開"}},
      {"セーブとロード",
       {"メニューのセーブとロードで、99 か所に記録できます", "クイックセーブは 91 番から 99 番を順に使います",
        "タイトルの「つづきから」でも再開できます", "既読の文章には、しるしが残ります"}},
      {"おまけ",
       {"CGアルバム　　見た絵を、もう一度ゆっくりと", "シーン回想　　たどり着いた場面を、もう一度",
        "結末は二つ。選んだ言葉で、丘の夜が変わります"}}};
  // Pages count from 1 and the table from 0. The limit of 4, and the one in the page label below,
  // must follow the number of entries in the table.
  if (page < 1 || page > 4) throw std::invalid_argument("no such manual page");
  const Text& text = kPages[page - 1];
  Canvas c(800, 600);
  c.Cover(VerticalGradient(0, Hex(0x141a3c), 600, Hex(0x080b1e)));
  Stars(c, 600, 70 + page, 0.4f);
  Fill(c, RoundRect(40, 40, 760, 510, 16), Hex(0x000000, 0.35f));
  Fill(c, Ring(RoundRect(40, 40, 760, 510, 16), 1.5f), Hex(0xd8c89a, 0.7f));
  TextFace heading(TextFace::Style::kMincho, 32), body(TextFace::Style::kGothic, 22);
  heading.Draw(c, 76, 70, text.title, kGold);
  body.Draw(c, 630, 80, std::to_string(page) + " / 4", Hex(0xb8b4d8));
  // Six lines, the longest page, put the last at 150 + 5 * 52 = 410. Seven still fit the panel,
  // which ends at 510; an eighth would start at 514.
  float y = 150;
  for (const char* line : text.lines) {
    body.Draw(c, 86, y, line, kInk);
    y += 52;
  }
  return c;
}

Canvas ManualButtons() {
  // Cells of 50 stand 56 apart, two across and three down: 56 + 50 = 106 and 2 * 56 + 50 = 162.
  // The right column is the lit one.
  Canvas c(106, 162);
  for (int kind = 0; kind < 3; ++kind) {   // next, previous, close
    for (int lit = 0; lit < 2; ++lit) {
      const float cx = lit * 56 + 25.0f, cy = kind * 56 + 25.0f;
      if (lit) Glow(c, cx, cy, 26, Hex(0xffc060, 0.6f));
      Fill(c, Circle(cx, cy, 22), lit ? Hex(0x4a3414) : Hex(0x10162e, 0.9f));
      Fill(c, Ring(Circle(cx, cy, 22), 2), lit ? kGold : Hex(0xd8c89a));
      const Rgba mark = lit ? Hex(0xffe6a8) : kInk;
      if (kind == 2) {
        Fill(c, Capsule({cx - 8, cy - 8}, {cx + 8, cy + 8}, 2.5f), mark);
        Fill(c, Capsule({cx - 8, cy + 8}, {cx + 8, cy - 8}, 2.5f), mark);
      } else {
        // The sign mirrors the arrow: the tip is at cx + 9 for next and at cx - 9 for previous.
        const float s = kind == 0 ? 1.0f : -1.0f;
        Fill(c, Polygon({{cx - 6 * s, cy - 10}, {cx + 9 * s, cy}, {cx - 6 * s, cy + 10}}), mark);
      }
    }
  }
  return c;
}

Canvas BacklogFaces(const Layout& layout) {
  int icons = 0;
  // The height follows the highest icon number, not the count of speakers: numbers 0 and 4 alone
  // make five rows, with three left blank. Speakers who share a number are drawn over one another.
  for (const auto& face : layout.faces) icons = std::max(icons, face.second + 1);
  Canvas c(48, 48 * icons);
  for (const auto& [who, number] : layout.faces) c.Draw(Portrait(who), 0, 48 * number);
  return c;
}
