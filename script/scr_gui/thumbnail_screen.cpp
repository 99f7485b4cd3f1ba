/*
 * Lays out pages of thumbnails from "config.xml" and lets the player turn them and pick an entry.
 * The constructor reads the sizes, buttons and pages once; Build makes the sprites of the current
 * page and must run before the first WaitEntry, which calls it again after each page turn. Both
 * rely on one order in items_: the three buttons at 0-2, then the entries, so item 5 is
 * entries_[2]. Entries point into layout_, so an element that WaitEntry returns is valid only
 * while the screen lives.
 */
#include "script/scr_gui/thumbnail_screen.h"

#include <cstdio>
#include <iterator>

#include "core/diagnostics.h"
#include "core/exception_handle.h"
#include "core/xml_node.h"
#include "game/archives.h"
#include "graphics/sprite.h"
#include "script/scr_gui/layout_file.h"
#include "script/scr_gui/layout_text.h"
#include "script/scr_gui/screen_sprites.h"
#include "script/scr_gui/script_image.h"

namespace {

enum Item { kExit = 0, kPrevious = 1, kNext = 2, kFirstEntry = 3 };
constexpr const char* kButtonAttributes[] = {"exit", "prev", "next"};
constexpr int kButtonValues = 8;

// A value the reader needs and the layout does not give keeps its default; the trace names it for
// whoever writes the file.
void Scan(const XmlNode& element, const char* attribute, int* values, int count) {
  if (ScanLayoutInts(element, attribute, values, count) != count)
    DebugPrintf("config.xml: '%s' %s does not give %d numbers\n", element.name().c_str(), attribute, count);
}

long long ChildCount(const XmlNode& page) { return static_cast<long long>(page.children().size()); }

}  // namespace

// Only a reference to kind is kept, so it must outlive the screen.
ThumbnailScreen::ThumbnailScreen(const ThumbnailScreenKind& kind) : kind_(kind), layout_(LoadLayoutFile()) {
  const XmlNode* element = layout_->GetChild(kind.element);
  if (element == nullptr)
    throw ExceptionHandle()
        .SetSource("thumbnail_screen", __LINE__)
        .Format(0, nullptr, "Layout: 'config.xml' has no '%s'.", kind.element);
  pages_ = element->GetChildren("page");
  // Width and height may be left out without a trace line, as 140 by 105 stand in for them.
  ScanLayoutInts(*element, "width", &width_, 1);
  ScanLayoutInts(*element, "height", &height_, 1);
  int thumb[2] = {0, 0};
  ScanLayoutInts(*element, "thumbsize", thumb, 2);
  highlighted_x_ = thumb[0];
  row_step_ = thumb[1];
  for (size_t i = 0; i < std::size(kButtonAttributes); ++i)
    Scan(*element, kButtonAttributes[i], buttons_[i], kButtonValues);
  // The strip has one row per entry across all pages, then one row shared by the locked ones.
  // Pages of 12 and 8 entries use rows 0-19, and the locked picture is row 20.
  for (const XmlNode* page : pages_) locked_row_ += ChildCount(*page);
  strip_.reset(LoadScriptImage(g_ScriptArchive, kind.strip, 0));
}

ThumbnailScreen::~ThumbnailScreen() = default;

void ThumbnailScreen::AddButton(int index) {
  const int* v = buttons_[index];
  ImageButton button;
  button.x = v[0];
  button.y = v[1];
  // One width and height serve both cells and the hit rectangle, so the normal and highlighted
  // pictures of a button have the same size.
  button.normal = PictureCell(v[4], v[5], v[2], v[3]);
  button.highlighted = PictureCell(v[6], v[7], v[2], v[3]);
  button.hit = ScreenRect(v[0], v[1], v[2], v[3]);
  items_.Add(page_picture_.get(), button, BLEND_COPY);
}

// Row counts from the first entry of the first page, not of the current one. An entry without a
// "flag" attribute stays locked. A locked entry is disabled and uses the shared picture for both
// states, so its look never changes.
void ThumbnailScreen::AddEntry(const XmlNode& entry, long long row) {
  int pos[2] = {0, 0};
  Scan(entry, "pos", pos, 2);
  const XmlAttribute* flag = entry.GetAttribute("flag");
  ImageButton button;
  button.x = pos[0];
  button.y = pos[1];
  button.enabled = flag != nullptr && kind_.unlocked(flag->value.c_str());
  const long long y = (button.enabled ? row : locked_row_) * row_step_;
  button.normal = PictureCell(0, y, width_, height_);
  button.highlighted = button.enabled ? PictureCell(highlighted_x_, y, width_, height_) : button.normal;
  button.hit = ScreenRect(pos[0], pos[1], width_, height_);
  items_.Add(strip_.get(), button, BLEND_COPY);
}

void ThumbnailScreen::Build() {
  // The old sprites go before the picture they show.
  items_.Clear();
  background_.reset();
  page_picture_.reset();

  const int page_count = static_cast<int>(pages_.size());
  // A layout without pages gives an empty entry list; both page buttons are then hidden below,
  // since page_ is 0 and page_count - 1 is -1.
  entries_ = page_ < page_count ? pages_[page_]->GetChildren("cg") : std::vector<const XmlNode*>{};
  long long first_row = 0;
  // With 12 entries on the first page, the second page starts at row 12.
  for (int i = 0; i < page_ && i < page_count; ++i) first_row += ChildCount(*pages_[i]);

  char name[64];
  std::snprintf(name, sizeof name, kind_.page_format, page_ + 1);
  page_picture_.reset(LoadScriptImage(g_ScriptArchive, name, 0));
  background_.reset(AttachSprite(page_picture_.get(), nullptr, 0, 0, BLEND_COPY));

  // The buttons are tried first, and drawn over the thumbnails.
  for (int i = kExit; i < kFirstEntry; ++i) AddButton(i);
  for (size_t i = 0; i < entries_.size(); ++i) AddEntry(*entries_[i], first_row + static_cast<long long>(i));
  for (int i = kFirstEntry; i < items_.Count(); ++i) items_.Attach(i);
  for (int i = kExit; i < kFirstEntry; ++i) items_.Attach(i);
  // A hidden button cannot be picked.
  if (page_ == 0) {
    items_.At(kPrevious)->Hide();
    items_.SetHit(kPrevious, RECT{});
  }
  if (page_ >= page_count - 1) {
    items_.At(kNext)->Hide();
    items_.SetHit(kNext, RECT{});
  }
  if (kind_.built != nullptr) kind_.built();
}

const XmlNode* ThumbnailScreen::WaitEntry() {
  const int page_count = static_cast<int>(pages_.size());
  for (;;) {
    // The argument is the answer for a right click, which thus leaves the screen just as the exit
    // button does.
    const int chosen = items_.WaitChoice(kExit);
    switch (chosen) {
      case kExit:
        return nullptr;
      case kPrevious:
        if (page_ > 0) {
          --page_;
          Build();
        }
        break;
      case kNext:
        if (page_ < page_count - 1) {
          ++page_;
          Build();
        }
        break;
      default:
        return entries_[chosen - kFirstEntry];
    }
  }
}

void ThumbnailScreen::Hide() {
  // There is no background before the first Build.
  if (background_) background_->Hide();
  items_.SetVisible(false);
}
