/*
 * Alternates between the thumbnail pages and the full view. WaitEntry gives the chosen entry, or
 * null to leave; the pages are hidden during the view and built again after it.
 */
#include "script/scr_gui/cg_album_screen.h"

#include <string>
#include <vector>

#include "core/xml_node.h"
#include "script/scr_gui/cg_mode_picture.h"
#include "script/scr_gui/layout_text.h"
#include "script/scr_gui/seen_pictures.h"
#include "script/scr_gui/sound_commands.h"
#include "script/scr_gui/system_config.h"
#include "script/scr_gui/thumbnail_screen.h"

namespace {

constexpr int kMusicChannel = 0;

bool IsUnlocked(const char* flag) { return IsPictureSeen(flag); }

const ThumbnailScreenKind kAlbum = {"cgalbum", "title/cg_thumb1", "title/cg_p%d", IsUnlocked, nullptr};

// The entry's pictures round and round, each until a left click; a right click ends the view.
void ShowFullView(const XmlNode& entry) {
  const std::vector<std::string> codes = SplitCommaList(entry.GetText());
  // Three codes are shown as 0, 1, 2, 0 and so on; a single one follows itself.
  // ComposeCgModePicture answers false on a right click, which ends the loop.
  for (size_t i = 0; ComposeCgModePicture(codes[i].c_str()); i = (i + 1) % codes.size()) {
  }
}

}  // namespace

void CgAlbumScreen() {
  ThumbnailScreen screen(kAlbum);
  PlayBgmOrVoice(kMusicChannel, g_CgModeBgm.c_str(), 0);
  screen.Build();
  while (const XmlNode* entry = screen.WaitEntry()) {
    screen.Hide();
    ShowFullView(*entry);
    screen.Build();
  }
}
