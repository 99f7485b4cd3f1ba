#pragma once

#include <memory>
#include <vector>

#include "graphics/image_ref.h"
#include "graphics/node_ref.h"
#include "script/scr_gui/image_button_set.h"

class Sprite;
class XmlNode;

// What tells the CG album and the scene replay apart.
struct ThumbnailScreenKind {
  const char* element;      // of "config.xml"
  const char* strip;        // the thumbnail strip
  const char* page_format;  // the page pictures, by page number from 1
  bool (*unlocked)(const char* flag);
  void (*built)();  // after every build of a page
};

// The pages of thumbnails of the CG album and the scene replay, as "config.xml" lays them out: the page
// picture, a thumbnail per entry, locked or not, and the exit, previous-page and next-page buttons. The
// screen owns the parsed layout, the pictures and the sprites until it is destroyed, however it is left.
class ThumbnailScreen {
 public:
  // Reads the layout and loads the strip; the first page is current, not built yet. A layout without the
  // kind's element throws ExceptionHandle naming it.
  explicit ThumbnailScreen(const ThumbnailScreenKind& kind);
  ~ThumbnailScreen();
  ThumbnailScreen(const ThumbnailScreen&) = delete;
  ThumbnailScreen& operator=(const ThumbnailScreen&) = delete;

  // Makes the sprites of the current page afresh: the page picture, the thumbnails and the buttons, in that
  // order, the previous-page button hidden on the first page and the next-page button on the last.
  void Build();
  // Frames until the player leaves (a right click or the exit button: null) or clicks an unlocked entry
  // (its element); the page buttons turn the pages meanwhile.
  const XmlNode* WaitEntry();
  // Hides every sprite of the page, until the next build.
  void Hide();

  int Page() const { return page_; }

 private:
  void AddButton(int index);
  void AddEntry(const XmlNode& entry, long long row);

  const ThumbnailScreenKind& kind_;
  std::unique_ptr<XmlNode> layout_;
  std::vector<const XmlNode*> pages_;
  int page_ = 0;
  int width_ = 140;  // of a thumbnail
  int height_ = 105;
  int highlighted_x_ = 0;  // of the strip's highlighted column
  int row_step_ = 0;
  int buttons_[3][8] = {};  // x, y, width, height, normal x, y, highlighted x, y
  long long locked_row_ = 0;
  // The pictures before the sprites that show them, so that the sprites go first.
  ImageRef strip_;
  ImageRef page_picture_;
  NodeRef<Sprite> background_;
  ImageButtonSet items_;  // the three buttons, then the entries of the page
  std::vector<const XmlNode*> entries_;
};
