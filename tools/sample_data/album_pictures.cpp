/*
 * Draws the sheets for two album screens, pictures and scenes, from the positions in the layout.
 * Each page is an 800 × 600 background, and the button looks are built on pieces cut from it and
 * placed where the layout puts them on the sheet. The strip is separate: it walks the entries in
 * page order, composes each one's full picture, shrinks it and stacks plain and lit versions in
 * two columns. Both screens share this code, and the kind picks the layout, the heading, the
 * picture source and whether captions appear.
 */
#include "tools/sample_data/album_pictures.h"

#include <map>
#include <stdexcept>

#include "tools/sample_data/scenery.h"
#include "tools/sample_data/shapes.h"
#include "tools/sample_data/story_pictures.h"
#include "tools/sample_data/text.h"

namespace {

const Rgba kGold = Hex(0xffd98a), kInk = Hex(0xf4ecd8);

const AlbumLayout& AlbumOf(const Layout& layout, AlbumKind kind) {
  return kind == AlbumKind::kCg ? layout.album : layout.replay;
}

// What a replayed scene looks like, by its flag: its opening picture.
struct Scene {
  const char* caption;
  const char* chr;  // a CHR code, or null for the GRP code
  const char* grp;
};
const std::map<std::string, Scene>& Scenes() {
  // Exactly one of the two codes is set in each row, and EntryPicture relies on that. The map is
  // built on first use and lives until exit, so references into it stay valid.
  static const std::map<std::string, Scene> scenes = {{"SCN1", {"図書館の紙片", "B010101", nullptr}},
                                                      {"SCN2", {"灯籠の丘", "A020101", nullptr}},
                                                      {"SCN3", {"空へのぼる灯り", nullptr, "E031000"}},
                                                      {"SCN4", {"ひとつの灯り", nullptr, "E040000"}}};
  return scenes;
}

const Scene& SceneOf(const std::string& flag) {
  const auto found = Scenes().find(flag);
  if (found == Scenes().end()) throw std::runtime_error("config.xml: no scene picture for the flag " + flag);
  return found->second;
}

// The full picture an entry stands for: an album entry's last picture, a scene's opening.
Canvas EntryPicture(const Layout& layout, AlbumKind kind, const AlbumEntry& entry) {
  if (kind == AlbumKind::kCg) {
    // Calling back() on an empty list is undefined, so this check has to come first.
    if (entry.codes.empty()) throw std::runtime_error("config.xml: the album entry " + entry.flag + " has no pictures");
    return ComposeGrp(entry.codes.back());
  }
  const Scene& scene = SceneOf(entry.flag);
  return scene.chr != nullptr ? ComposeChr(scene.chr, layout.chr_positions) : ComposeGrp(scene.grp);
}

Canvas PageBackground(const AlbumLayout& album, AlbumKind kind, size_t page) {
  Canvas c(800, 600);
  c.Cover(VerticalGradient(0, Hex(0x161c44), 600, Hex(0x070a1c)));
  Stars(c, 600, 80 + static_cast<int>(page), 0.5f);
  TextFace heading(TextFace::Style::kMincho, 34), small(TextFace::Style::kMincho, 20);
  heading.Draw(c, 48, 34, kind == AlbumKind::kCg ? "CG アルバム" : "シーン回想", kGold);
  small.Draw(c, 680, 46, std::to_string(page + 1) + " / " + std::to_string(album.pages.size()), Hex(0xb8b4d8));
  Fill(c, Rect(40, 86, 760, 88), Hex(0xd8c89a, 0.5f));
  // The index is not checked, so page must be below album.pages.size(). Only frames and captions
  // are drawn here; the thumbnails themselves are in AlbumStrip.
  for (const AlbumEntry& entry : album.pages[page]) {
    const float x = static_cast<float>(entry.x), y = static_cast<float>(entry.y);
    Fill(c, RoundRect(x - 8, y - 8, x + album.thumb_width + 8, y + album.thumb_height + 8, 6), Hex(0x000000, 0.5f), 6);
    Fill(c, Ring(RoundRect(x - 5, y - 5, x + album.thumb_width + 5, y + album.thumb_height + 5, 4), 1.5f),
         Hex(0xd8c89a, 0.8f));
    if (kind == AlbumKind::kScene) {
      small.DrawCentred(c, x + album.thumb_width / 2.0f, y + album.thumb_height + 14, SceneOf(entry.flag).caption, kInk);
    }
  }
  Fill(c, Rect(0, 518, 800, 588), Hex(0x000000, 0.35f));
  return c;
}

Canvas PageButton(const Canvas& page, const ButtonPlace& place, const char* label, bool lit) {
  // The cell starts as a copy of the page under the button, so the translucent plate shows the
  // right piece of background when the cell is put back at that place.
  Canvas cell = page.Crop(place.x, place.y, place.width, place.height);
  const float w = static_cast<float>(place.width), h = static_cast<float>(place.height);
  if (lit) Glow(cell, w / 2, h / 2, w * 0.7f, Hex(0xffb050, 0.35f));
  Fill(cell, RoundRect(2, 2, w - 2, h - 2, 8), lit ? Hex(0x3a2810, 0.75f) : Hex(0x080c22, 0.6f));
  Fill(cell, Ring(RoundRect(2.5f, 2.5f, w - 2.5f, h - 2.5f, 8), lit ? 1.5f : 1.0f), lit ? kGold : Hex(0xd8c89a, 0.6f));
  TextFace face(TextFace::Style::kMincho, 22);
  face.DrawCentred(cell, w / 2, (h - 22) / 2, label, lit ? Hex(0xffe6a8) : kInk);
  return cell;
}

Canvas Locked(const AlbumLayout& album) {
  const float w = static_cast<float>(album.thumb_width), h = static_cast<float>(album.thumb_height);
  Canvas c(album.thumb_width, album.thumb_height);
  c.Cover(VerticalGradient(0, Hex(0x1a1f3c), h, Hex(0x0c1024)));
  // A little lantern, dark: nothing seen yet.
  StoneLantern(c, w / 2, h * 0.82f, h * 0.6f, false);
  Fill(c, Ring(Rect(0.5f, 0.5f, w - 0.5f, h - 0.5f), 1), Hex(0x5a5a7a));
  return c;
}

}  // namespace

Canvas AlbumPage(const Layout& layout, AlbumKind kind, size_t page) {
  const AlbumLayout& album = AlbumOf(layout, kind);
  const Canvas background = PageBackground(album, kind, page);
  int height = 600;
  for (const ButtonPlace* b : {&album.prev, &album.next, &album.exit}) {
    // The sheet must reach the bottom of the lowest look: a button 40 high with its looks at 600
    // and 640 makes it 680. It never drops below 600, so the page itself fits.
    height = std::max({height, b->normal_y + b->height, b->lit_y + b->height});
  }
  Canvas c(800, height);
  c.Draw(background, 0, 0);
  const std::pair<const ButtonPlace*, const char*> buttons[] = {
      {&album.prev, "まえへ"}, {&album.next, "つぎへ"}, {&album.exit, "もどる"}};
  for (const auto& [place, label] : buttons) {
    // Each cell is cut from the untouched background and not from c, which may already hold
    // earlier buttons.
    c.Draw(PageButton(background, *place, label, false), place->normal_x, place->normal_y);
    c.Draw(PageButton(background, *place, label, true), place->lit_x, place->lit_y);
  }
  return c;
}

Canvas AlbumStrip(const Layout& layout, AlbumKind kind) {
  const AlbumLayout& album = AlbumOf(layout, kind);
  // One row more than there are entries, for the locked look. With 8 entries and a row step of 100
  // the strip is 900 high and the locked row starts at 800.
  const int rows = static_cast<int>(album.EntryCount()) + 1;
  Canvas c(album.lit_column + album.thumb_width, rows * album.row_step);
  int row = 0;
  for (const auto& page : album.pages) {
    for (const AlbumEntry& entry : page) {
      const Canvas thumb = EntryPicture(layout, kind, entry).Scaled(album.thumb_width, album.thumb_height);
      c.Draw(thumb, 0, row * album.row_step);
      Canvas lit = thumb;
      Light(lit, Rect(0, 0, album.thumb_width, album.thumb_height), Hex(0xffe0a0, 0.1f));
      Fill(lit, Ring(Rect(1.5f, 1.5f, album.thumb_width - 1.5f, album.thumb_height - 1.5f), 3), kGold);
      c.Draw(lit, album.lit_column, row * album.row_step);
      // The row runs on across pages: after a first page of 6 entries, the second page begins at
      // row 6.
      ++row;
    }
  }
  c.Draw(Locked(album), 0, row * album.row_step);
  c.Draw(Locked(album), album.lit_column, row * album.row_step);
  return c;
}

// The prefix "E04" gives the code "E040000". 140 × 105 keeps the 4:3 shape of an 800 × 600
// picture.
Canvas SaveThumbnail(const std::string& prefix) { return ComposeGrp(prefix + "0000").Scaled(140, 105); }
