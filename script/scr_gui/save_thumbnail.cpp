#include "script/scr_gui/save_thumbnail.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "core/diagnostics.h"
#include "core/exception_handle.h"
#include "core/sjis.h"
#include "game/archives.h"
#include "graphics/dib_header.h"
#include "graphics/image.h"
#include "graphics/image_ref.h"
#include "graphics/sprite.h"
#include "script/scr_gui/page_state.h"
#include "script/scr_gui/presentation.h"
#include "script/scr_gui/save_file.h"
#include "script/scr_gui/script_image.h"
#include "script/script_util.h"

namespace {

// The thumbnail picture of a GRP background: "thumb/" and the first three characters of its code, when the
// archive has it as ".tif" or ".png". One that cannot be decoded gives way to the shown picture: a broken
// thumbnail must not cost the player the save.
ImageRef LoadThumbnailPicture() {
  const PageStateRecord& background = g_PageState[kPageBackground];
  if (background.state != kBackgroundGrp) return nullptr;
  const size_t length = strnlen(background.name, sizeof background.name);
  const std::string base = "thumb/" + std::string(background.name, SjisFitLength(background.name, length, 3));
  if (!ScriptFileExists(g_ScriptArchive, (base + ".tif").c_str(), nullptr, 0) &&
      !ScriptFileExists(g_ScriptArchive, (base + ".png").c_str(), nullptr, 0))
    return nullptr;
  try {
    return ImageRef(LoadScriptImage(g_ScriptArchive, base.c_str(), 1));
  } catch (const ExceptionHandle&) {
    DebugPrintf("save: thumbnail '%s' cannot be loaded; the shown picture is taken\n", base.c_str());
    return nullptr;
  }
}

}  // namespace

void DrawSaveThumbnail(uint8_t* out) {
  const ImageRef picture = LoadThumbnailPicture();
  Image* source = picture.get();
  if (source == nullptr && g_BackgroundSprite != nullptr) source = g_BackgroundSprite->GetImage();
  if (source == nullptr) return;

  const ImageRef thumbnail(CreateImage(32));
  if (!thumbnail->Create(kSaveThumbnailWidth, kSaveThumbnailHeight)) return;
  const RECT whole{0, 0, kSaveThumbnailWidth, kSaveThumbnailHeight};
  thumbnail->BlitScaled(&whole, source, nullptr);

  DibHeader header;
  header.width = thumbnail->GetWidth();
  header.height = thumbnail->GetHeight();
  header.bitCount = 32;
  WriteDibHeader(out, header);
  const host::Bitmap& pixels = *thumbnail->Section();
  const size_t room = kSaveThumbnailSize - DibHeader::kSize;
  std::memcpy(out + DibHeader::kSize, pixels.Bits(), std::min(pixels.Size(), room));
}
